/*
 * Reads menu and code-rule JSON into import records, refusing single records instead of the whole
 * import. Each record gets a Reader that keeps only the first reason it cannot be read; such a
 * record is left out and a line naming it and where it was goes to source.refused. Categories hold
 * groups and groups hold products: a refused category drops its groups and a refused group its
 * products, while a refused product drops only itself. Prices become whole kuruş through
 * priceToKurus, which refuses what does not fit an int.
 */
#include "backoffice/menurecordcheck.h"

#include "core/vkmoney.h"
#include "core/vktext.h"
#include "data/rdtoproduct.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <limits>

namespace
{

// Texts are marked where they are written, so lupdate finds them with their context.
QString t(const char* text)
{
    return QCoreApplication::translate("MenuRecordCheck", text);
}

// Beyond 2^53 a double no longer holds every whole number: the number in the document may have been
// another one.
constexpr double largestExactWhole = 9007199254740991.0;

// It holds a reference to the object, so it must not outlive it; each getter returns a fallback on
// a bad value and records why through fail.
struct Reader {
    const QJsonObject& object;
    QString why; // the first reason the record cannot be read

    bool present(const char* key) const
    {
        const QJsonValue v = object.value(QLatin1String(key));
        // Null counts as absent here, as in every getter.
        return !v.isUndefined() && !v.isNull();
    }

    QString text(const char* key, const char* what)
    {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return QString();
        if (!v.isString())
            fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "%1 is not a text")).arg(t(what)));
        // After a failure the non-text value still converts, to an empty text, and the record is
        // refused later.
        return v.toString();
    }

    // A code may come as a number; only a whole number that a double holds exactly keeps its digits.
    QString code(const char* key, const char* what)
    {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return QString();
        if (v.isString())
            return v.toString();
        if (!v.isDouble()) {
            fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "%1 is neither a text nor a number")).arg(t(what)));
            return QString();
        }
        const double d = v.toDouble();
        // Fractions and negatives are refused: 12.5 or -3 cannot be a code.
        if (d != std::trunc(d) || d < 0) {
            fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "%1 is not a whole number")).arg(t(what)));
            return QString();
        }
        if (d > largestExactWhole) {
            fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck",
                                     "%1 is a number too long to be exact; it must be sent as text"))
                     .arg(t(what)));
            return QString();
        }
        // Up to 2^53 - 1 the cast is exact and the digits come out without an exponent:
        // 8690504012345.0 gives "8690504012345".
        return QString::number(qint64(d));
    }

    // A whole number in [min, max]; `fallback` when missing.
    int whole(const char* key, const char* what, int min, int max, int fallback)
    {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return fallback;
        if (!v.isDouble()) {
            fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "%1 is not a number")).arg(t(what)));
            return fallback;
        }
        const double d = v.toDouble();
        // Range comes before wholeness, so 150.5 with a maximum of 100 reports out of range;
        // inside the range int(d) cannot overflow.
        if (d < min || d > max) {
            fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "%1 out of range")).arg(t(what)));
            return fallback;
        }
        if (d != std::trunc(d)) {
            fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "%1 is not a whole number")).arg(t(what)));
            return fallback;
        }
        return int(d);
    }

    QJsonArray list(const char* key, const char* what)
    {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return QJsonArray();
        if (!v.isArray())
            fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "%1 is not a list")).arg(t(what)));
        // A non-list is noted and toArray of it is empty, so callers loop over nothing.
        return v.toArray();
    }

    void fail(const QString& reason)
    {
        // Only the first reason stays: later checks on the same record cannot overwrite it.
        if (why.isEmpty())
            why = reason;
    }
};

QString label(const QString& code, const QString& name, int position)
{
    // Labels reach the log and the screen: no control bytes from the document in them.
    const QString shownCode = VkPlatform::cleanText(code, 40), shownName = VkPlatform::cleanText(name, 40);
    // Without a code the label is the position counted from 1: index 2 with name "Çay" gives #3
    // "Çay".
    QString l = shownCode.isEmpty() ? QStringLiteral("#%1").arg(position + 1) : shownCode;
    if (!shownName.isEmpty())
        l += QStringLiteral(" \"%1\"").arg(shownName);
    return l;
}

bool readProduct(const QJsonValue& value, int position, const QString& where, ImportProduct& rec,
                 QStringList& refused)
{
    auto refuse = [&](const QString& who, const QString& why) {
        refused
            << t(QT_TRANSLATE_NOOP("MenuRecordCheck", "Product %1 in %2 skipped: %3")).arg(who, where, why);
        return false;
    };
    if (!value.isObject())
        return refuse(label(QString(), QString(), position),
                      t(QT_TRANSLATE_NOOP("MenuRecordCheck", "not a record")));
    const QJsonObject o = value.toObject();
    Reader r{o, QString()};
    RDtoProduct& p = rec.product;
    p.barcode = r.code("i", QT_TRANSLATE_NOOP("MenuRecordCheck", "product code"));
    p.name = r.text("n", QT_TRANSLATE_NOOP("MenuRecordCheck", "name"));
    // The label uses whatever code and name were read, so a refused product is still named as
    // closely as possible.
    const QString who = label(p.barcode, p.name, position);
    if (!r.present("i"))
        r.fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "no product code")));
    if (!r.present("n"))
        r.fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "no name")));
    p.unit = r.text("un", QT_TRANSLATE_NOOP("MenuRecordCheck", "unit"));
    // A missing unit count reads as 0; one outside 0 to 1000000 is refused.
    p.unit_count = r.whole("uc", QT_TRANSLATE_NOOP("MenuRecordCheck", "unit count"), 0, 1000000, 0);
    const QJsonValue price = o.value(QLatin1String("p"));
    // Only the first failing price check is recorded, and p.price is written only by a successful
    // priceToKurus.
    if (price.isUndefined() || price.isNull())
        r.fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "no price")));
    else if (!price.isDouble())
        r.fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "price is not a number")));
    else if (price.toDouble() < 0)
        r.fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "negative price")));
    else if (!MenuRecordCheck::priceToKurus(price.toDouble(), p.price))
        r.fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "price out of range")));
    if (!r.present("v"))
        r.fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "no VAT rate")));
    // A missing rate is already recorded above; whole then returns 0 without a second reason.
    p.tax_rate = r.whole("v", QT_TRANSLATE_NOOP("MenuRecordCheck", "VAT rate"), 0, 100, 0);
    // Optional: content written before kitchen printers existed has no "k".
    rec.kitchenPrinterCodes = r.code("k", QT_TRANSLATE_NOOP("MenuRecordCheck", "kitchen printer codes"));
    const QJsonArray pictures = r.list("t", QT_TRANSLATE_NOOP("MenuRecordCheck", "picture list"));
    // Only a first picture given as a data: text is kept; any other first entry, and every later
    // one, is ignored.
    if (!pictures.isEmpty() && pictures.first().toString().startsWith(QLatin1String("data:")))
        p.image = pictures.first().toString();
    // The record has been filled even when refused; the caller drops it on false.
    if (!r.why.isEmpty())
        return refuse(who, r.why);
    return true;
}

} // namespace

namespace MenuRecordCheck
{

bool priceToKurus(double price, int& kurus)
{
    // Out of range before rounding: a double beyond the 64-bit range does not convert to an integer.
    const double scaled = price * 100.0;
    // The bound is 2^31, so exactly -2^31 can still pass; a positive value that rounds above the
    // int32 maximum is refused by the next check.
    if (!std::isfinite(scaled) || std::fabs(scaled) > double(std::numeric_limits<qint32>::max()) + 1)
        return false;
    // Rounded, not cut: 0.29 TL is 29 kuruş although 0.29 * 100 is 28.999... in binary.
    const qint64 k = VkPlatform::roundHalfAway(scaled);
    if (k > std::numeric_limits<qint32>::max() || k < std::numeric_limits<qint32>::min())
        return false;
    // Example: 0.125 scales to 12.5 exactly and rounds away from zero to 13 kuruş; 30000000 TL
    // scales to 3e9 and is refused by the first check.
    kurus = int(k);
    return true;
}

void readCodeRules(const QJsonArray& rules, ImportSource& source)
{
    std::vector<ImportCodeRule> read;
    for (int i = 0; i < rules.size(); ++i) {
        const QJsonValue v = rules.at(i);
        if (!v.isObject()) {
            // A refused rule is named by its position, and the other rules still read.
            source.refused << t(QT_TRANSLATE_NOOP("MenuRecordCheck", "Code rule %1 skipped: %2"))
                                  .arg(label(QString(), QString(), i),
                                       t(QT_TRANSLATE_NOOP("MenuRecordCheck", "not a record")));
            continue;
        }
        const QJsonObject o = v.toObject();
        Reader r{o, QString()};
        ImportCodeRule rule;
        rule.code = r.code("code", QT_TRANSLATE_NOOP("MenuRecordCheck", "prefix"));
        rule.rule.type = r.text("type", QT_TRANSLATE_NOOP("MenuRecordCheck", "rule type"));
        rule.rule.prefixLength =
            r.whole("barcode_length", QT_TRANSLATE_NOOP("MenuRecordCheck", "product part length"), 0, 99, -1);
        rule.rule.dataLength =
            r.whole("value_length", QT_TRANSLATE_NOOP("MenuRecordCheck", "value length"), 0, 99, -1);
        // All four keys are required and null counts as missing; the reason names the key as the
        // document spells it.
        for (const char* key : {"code", "type", "barcode_length", "value_length"})
            if (!r.present(key))
                r.fail(t(QT_TRANSLATE_NOOP("MenuRecordCheck", "%1 missing")).arg(QLatin1String(key)));
        if (!r.why.isEmpty()) {
            source.refused << t(QT_TRANSLATE_NOOP("MenuRecordCheck", "Code rule %1 skipped: %2"))
                                  .arg(label(rule.code, QString(), i), r.why);
            continue;
        }
        read.push_back(rule);
    }
    // The read list replaces source.codeRules whole: if every rule is refused, the source ends
    // with none.
    source.codeRules = std::move(read);
}

void readCategories(const QJsonArray& categories, ImportSource& source)
{
    for (int i = 0; i < categories.size(); ++i) {
        const QJsonValue cv = categories.at(i);
        if (!cv.isObject()) {
            source.refused << t(QT_TRANSLATE_NOOP("MenuRecordCheck", "Category %1 skipped: %2"))
                                  .arg(label(QString(), QString(), i),
                                       t(QT_TRANSLATE_NOOP("MenuRecordCheck", "not a record")));
            continue;
        }
        const QJsonObject c = cv.toObject();
        Reader cr{c, QString()};
        ImportCategory cat;
        cat.code = cr.code("i", QT_TRANSLATE_NOOP("MenuRecordCheck", "code"));
        cat.name = cr.text("n", QT_TRANSLATE_NOOP("MenuRecordCheck", "name"));
        const QJsonArray groups = cr.list("groups", QT_TRANSLATE_NOOP("MenuRecordCheck", "group list"));
        const QString catLabel = label(cat.code, cat.name, i);
        // A category whose code, name or group list does not read is refused whole, its groups
        // left unread.
        if (!cr.why.isEmpty()) {
            source.refused
                << t(QT_TRANSLATE_NOOP("MenuRecordCheck", "Category %1 skipped: %2")).arg(catLabel, cr.why);
            continue;
        }
        for (int j = 0; j < groups.size(); ++j) {
            const QJsonValue gv = groups.at(j);
            if (!gv.isObject()) {
                source.refused << t(QT_TRANSLATE_NOOP("MenuRecordCheck",
                                                      "Group %1 in category %2 skipped: %3"))
                                      .arg(label(QString(), QString(), j), catLabel,
                                           t(QT_TRANSLATE_NOOP("MenuRecordCheck", "not a record")));
                continue;
            }
            const QJsonObject g = gv.toObject();
            Reader gr{g, QString()};
            ImportGroup grp;
            grp.code = gr.code("i", QT_TRANSLATE_NOOP("MenuRecordCheck", "code"));
            grp.name = gr.text("n", QT_TRANSLATE_NOOP("MenuRecordCheck", "name"));
            const QJsonArray products =
                gr.list("products", QT_TRANSLATE_NOOP("MenuRecordCheck", "product list"));
            // Group labels count positions within their category, from 1 again in each.
            const QString grpLabel = label(grp.code, grp.name, j);
            if (!gr.why.isEmpty()) {
                source.refused << t(QT_TRANSLATE_NOOP("MenuRecordCheck",
                                                      "Group %1 in category %2 skipped: %3"))
                                      .arg(grpLabel, catLabel, gr.why);
                continue;
            }
            for (int k = 0; k < products.size(); ++k) {
                ImportProduct rec;
                // A refused product is only left out; its group is kept, even when that leaves it
                // empty.
                if (readProduct(products.at(k), k, grpLabel, rec, source.refused))
                    grp.products.push_back(std::move(rec));
            }
            cat.groups.push_back(std::move(grp));
        }
        // Categories are appended, so records already in source.categories stay before them.
        source.categories.push_back(std::move(cat));
    }
}

} // namespace MenuRecordCheck
