#pragma once

// The platform services by topic, for callers that use several of them.
#include "core/vkdates.h"
#include "core/vklocale.h"
#include "core/vkmoney.h"
#include "core/vkscreenmetrics.h"
#include "core/vktext.h"
