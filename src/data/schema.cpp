#include "schema.h"

#include "authorizationdao.h"
#include "bundledproductdao.h"
#include "codewpqdao.h"
#include "creditaccountdao.h"
#include "customerbannedproductdao.h"
#include "customerdao.h"
#include "db.h"
#include "departmentdao.h"
#include "extraauthorizationdao.h"
#include "imagedao.h"
#include "menugroupdao.h"
#include "parameterdao.h"
#include "phonecalldao.h"
#include "printerdao.h"
#include "printerselectiondao.h"
#include "productbonusdao.h"
#include "productdao.h"
#include "reservationdao.h"
#include "saledao.h"
#include "saleitemdao.h"
#include "saleitemvariantdao.h"
#include "salepaymentdao.h"
#include "sectiontabledao.h"
#include "shiftdao.h"
#include "userdao.h"
#include "versiondao.h"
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
        if (commitAtEnd)
            Db::commit(c, true);
    } catch (...) {
        Db::rollback(c);
        throw;
    }
}

} // namespace Schema
