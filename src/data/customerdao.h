#pragma once

#include "data/basedao.h"

#include <QStringList>
#include <memory>
#include <vector>

class CustomerEntity : public BaseEntity
{
public:
    QString code;
    int type = 1;
    QString customer_number, title_address, tax_office, tax_number, mersis_no;
    qint64 bonus = 0;
    int discount_rate = 0;
    int special_price_number = -1; // -1: none
    QString special_code;
    bool uses_einvoice = false, food_card_firm = false;
    qint64 sale_limit = 0, risc_limit = 0, credit_limit = 0, sale_total = 0, initial_debt = 0,
           current_debt = 0;
    bool pos_inserted = false, active = true, has_banned_products = false;
    QString special_date_1, special_date_2, special_date_3, special_date_4, special_date_5;
    QString lat_lng, phone_1, phone_2, phone_3, phone_4, email, urn;
};

struct CustomerTitle {
    QString code, title, number;
};

class CustomerDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    // POS_CUSTOMER and POS_CUSTOMER_PAYMENT.
    void createTable();
    std::unique_ptr<CustomerEntity> findCustomer(const QString& code);
    void insert(const CustomerEntity& entity);
    // The code, title and number of every active customer, in no order: enough to search them.
    void activeTitles(std::vector<CustomerTitle>& list);
    // The customers with these codes, in no order.
    void findCustomers(const QStringList& codes, std::vector<CustomerEntity>& list);
};
