/*
 * Builds the database schema through each DAO's createTable, after recording the program's major,
 * minor and patch version. Tables are created before the tables that reference them.
 * POS_SECTION_TABLE_AUTH references POS_SECTION_TABLE, POS_SALE_ITEM_VARIANT references
 * POS_SALE_ITEM and POS_SALE_PAYMENT references POS_SALE, so the sale tables come last.
 */
#include "data/schema.h"

#include "core/db.h"
#include "data/authorizationdao.h"
#include "data/bundledproductdao.h"
#include "data/codewpqdao.h"
#include "data/creditaccountdao.h"
#include "data/customerbannedproductdao.h"
#include "data/customerdao.h"
#include "data/departmentdao.h"
#include "data/extraauthorizationdao.h"
#include "data/imagedao.h"
#include "data/menugroupdao.h"
#include "data/parameterdao.h"
#include "data/phonecalldao.h"
#include "data/printerdao.h"
#include "data/printerselectiondao.h"
#include "data/productbonusdao.h"
#include "data/productdao.h"
#include "data/reservationdao.h"
#include "data/saledao.h"
#include "data/saleitemdao.h"
#include "data/saleitemvariantdao.h"
#include "data/salepaymentdao.h"
#include "data/sectiontabledao.h"
#include "data/shiftdao.h"
#include "data/userdao.h"
#include "data/versiondao.h"
#include "vkversion.h"

namespace Schema
{

void create(const QString& c, bool commitAtEnd)
{
    try {
        VersionDao(c).record(QString::number(VK_VERSION_MAJOR), QString::number(VK_VERSION_MINOR),
                             QString::number(VK_VERSION_PATCH));
        ParameterDao(c).createTable();
        CodeWPQDao(c).createTable();
        AuthorizationDao(c).createTable();
        ExtraAuthorizationDao(c).createTable();
        UserDao(c).createTable();
        CreditAccountDao(c).createTable();
        ShiftDao(c).createTable();
        DepartmentDao(c).createTable();
        PrinterDao(c).createTable();
        // The routing rules refer to the section tables, so those come first (PostgreSQL checks).
        SectionTableDao(c).createTable();
        PrinterSelectionDao(c).createTable();
        ProductDao(c).createTable();
        ProductBonusDao(c).createTable();
        BundledProductDao(c).createTable();
        ImageDao(c).createTable();
        MenuGroupDao(c).createTable();
        CustomerDao(c).createTable();
        CustomerBannedProductDao(c).createTable();
        PhoneCallDao(c).createTable();
        ReservationDao(c).createTable();
        SaleDao(c).createTable();
        SaleItemDao(c).createTable();
        SaleItemVariantDao(c).createTable();
        SalePaymentDao(c).createTable();
        // Without commitAtEnd, the created tables stay in the open transaction for the caller to
        // commit or roll back.
        if (commitAtEnd)
            Db::commit(c, true);
    } catch (...) {
        // catch (...) also takes exceptions of any other type. The rollback drops what this
        // connection has not committed before the exception goes on.
        Db::rollback(c);
        throw;
    }
}

} // namespace Schema
