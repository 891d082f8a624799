#pragma once

#include "data/basedao.h"

class ReservationDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    // POS_RESERVATION with its tables and items; needs POS_PHONE_CALL and POS_SECTION_TABLE first.
    void createTable();
};
