#pragma once

#include "data/basedao.h"

#include <QList>
#include <QString>
#include <memory>

// One line of a sale: the columns of POS_SALE_ITEM, money in kuruş (64-bit, so sums never wrap),
// quantities and multipliers in thousandths. -1 stands for a NULL key.
class RDtoSaleItem : public BaseEntity
{
public:
    qint64 id = -1, sale_id = -1;
    QString product_barcode, product_name, product_plu, entered_barcode, unit, department_code;
    int tax_rate = 0;
    QString lane_number, group_code, special_code;
    int selection_type = 9;
    qint64 initial_quantity = 0, quantity_multiplier = 1000, summarized_quantity = 0;
    qint64 initial_unit_price = 0, variants_total_price = 0, unit_price = 0, total_price = 0;
    int discount_rate = 0;
    qint64 discount_total = 0;
    QString discount_approved_by;
    int price_number = 0, instalment_count = 0;
    bool was_promotion_applicable = false, was_bonus_applicable = false, was_smilecard_applicable = false;
    qint64 earned_bonus = 0, promotion_total = 0, promotion_applied_quantity = 0;
    QString promotion_log;
    qint64 amount = 0, vat_total = 0;
    QString serial_no, sale_type = QStringLiteral("H");
    bool edited_item = false, treated_item = false;
    QString salesclerk;
    qint64 parent_id = -1;
    int delivery_type = -1;
    qint64 moved_from_sale_id = -1, section_table_id = -1;
    int section_table_chair = -1;
    QString kitchen_printed_at, kitchen_printed_by, kitchen_printer_codes, bill_printed_at, bill_printed_by,
        payment_performed_at, payment_performed_by;
    qint64 paid_amount = 0;
    QString notes, medicine_order_number, medicine_part_number, medicine_last_date, medicine_special_code;
    bool extratip_item = false;
    QString issued_at, issued_by;
    // not columns: the product's current bonus values and the salesclerk's name
    QString bonus_1, bonus_2, bonus_3, bonus_4, bonus_5;
    QString salesclerkname;

    // unit_price from the multiplier, total_price from the quantity (halves away from zero).
    void computePrices();
    // Clamped discount or surcharge, amount (0 when treated) and the VAT it contains (scaled by 100).
    void computeAmounts();
};

// One tender of a sale: the columns of POS_SALE_PAYMENT, money in kuruş. `payment` is what the
// customer handed over, `amount` what was applied to the sale; cash change is their difference.
class RDtoSalePayment : public BaseEntity
{
public:
    qint64 id = -1, sale_id = -1;
    int type = 0, credit_key = 0;
    QString card_name;
    qint64 payment = 0, amount = 0;
    QString approval_code;
    int instalment_count = 0;
    qint64 exchange_rate = 0, foreign_currency_amount = 0;
    QString description, food_card_code;
    bool open_account = false;
    QString issued_by, issued_at, canceled_by, canceled_at, open_account_customer_code, fmu_serial_no;
};

// A sale document: the columns of POS_SALE and its lines, newest first (owned).
class RDtoSale : public BaseEntity
{
public:
    qint64 id = -1;
    QString started_at, finished_at, finished_by, exported_at, canceled_at, canceled_by;
    int canceled_reason = 0;
    QString customer_code, customer_no, customer_title_address, customer_tax_office, customer_tax_number,
        customer_urn;
    int customer_discount_rate = 0;
    bool customer_uses_einvoice = false, customer_food_card_firm = false;
    qint64 customer_bonus_was = 0, customer_sale_total_was = 0, customer_risc_limit_was = 0,
           customer_credit_limit_was = 0;
    QString invoice_serial, invoice_order;
    bool invoice_open = true;
    QString started_by, terminal_id, printed_at, repository_exported_at, repository_bonus_exported_at;
    bool bulk_sale = false;
    qint64 items_amount = 0;
    int discount_rate = 0;
    qint64 discount_total = 0, promotion_total = 0;
    QString promotion_log;
    qint64 amount = 0, vat_total = 0, payment_total = 0, earned_bonus = 0, effective_bonus = 0;
    int type = 0, document_number = 0;
    QString document_description, document_log;
    qint64 shift_id = -1;
    QString paused_at;
    bool server_was_accessible = false;
    QString fmu_serial_no;
    qint64 fmu_ej_no = -1, fmu_shift_no = -1, fmu_receipt_no = -1;
    QString fmu_export_at, fmu_uuid, fmu_uuid_ref, fmu_uuid_ref_sent_at;
    int fmu_uuid_retry_left = 0;
    QString fmu_uuid_status;
    qint64 phone_call_id = -1, reservation_id = -1, section_table_id = -1;
    bool items_locked = false;
    QString delivered_by, deliverer_claimed_at, bill_printed_at, bill_printed_by;
    int bill_person_count = -1, price_number = -1;
    QString preferred_payment_name;
    qint64 merged_to_id = -1;
    bool was_paused = false;
    qint64 discount_coupons_total = 0;
    QString discount_coupons_used;
    qint64 spent_bonus_total = 0, spent_bonus = 0;
    int workflow_code = 0, workflow_status = 20, extsystem_code = 0;

    QList<RDtoSaleItem*> items;

    RDtoSale() = default;
    RDtoSale(const RDtoSale&) = delete;
    RDtoSale& operator=(const RDtoSale&) = delete;
    ~RDtoSale() override { qDeleteAll(items); }
    // items_amount and vat_total from the lines; amount after the document discount.
    void recomputeTotals();
};
