#include "repository/importcheck.h"

#include "core/vktext.h"

#include <QRegularExpression>

namespace
{
// One list joined by ",": a back office may separate the codes by commas, blanks or both.
QString kitchenPrinterCodes(const QString& codes)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    return codes.split(separators, Qt::SkipEmptyParts).join(QLatin1Char(','));
}
} // namespace

namespace ImportCheck
{

QString defaultUnit()
{
    return QStringLiteral("Adet");
}

ImportSource cleaned(const ImportSource& source)
{
    ImportSource out;
    out.code = VkPlatform::cleanText(source.code);
    out.name = VkPlatform::cleanText(source.name);
    out.timestamp = source.timestamp;
    out.refused = source.refused;
    out.codeRules = source.codeRules;
    out.categories.reserve(source.categories.size());
    for (const ImportCategory& c : source.categories) {
        ImportCategory cat;
        cat.code = VkPlatform::cleanText(c.code);
        cat.name = VkPlatform::cleanText(c.name);
        cat.groups.reserve(c.groups.size());
        for (const ImportGroup& g : c.groups) {
            ImportGroup grp;
            grp.code = VkPlatform::cleanText(g.code);
            grp.name = VkPlatform::cleanText(g.name);
            grp.flag = g.flag;
            grp.products.reserve(g.products.size());
            for (const ImportProduct& rec : g.products) {
                ImportProduct p = rec;
                // A code is an identity: blanks around it are trimmed, anything else inside it is left
                // for the import to refuse rather than changed into another product's code.
                p.product.barcode = p.product.barcode.trimmed();
                p.product.name = VkPlatform::cleanText(p.product.name);
                p.product.unit = VkPlatform::cleanText(p.product.unit);
                if (p.product.unit.isEmpty())
                    p.product.unit = defaultUnit();
                p.kitchenPrinterCodes = kitchenPrinterCodes(p.kitchenPrinterCodes);
                grp.products.push_back(std::move(p));
            }
            cat.groups.push_back(std::move(grp));
        }
        out.categories.push_back(std::move(cat));
    }
    return out;
}

} // namespace ImportCheck
