#pragma once

// The platform services by topic, for callers that use several of them.
#include "vkdates.h"
#include "vklocale.h"
#include "vkmoney.h"
#include "vkscreenmetrics.h"
#include "vktext.h"
