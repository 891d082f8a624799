/*
 * Loads a theme's stylesheet from the resources and expands it. process first records every
 * variable definition in a table kept for the whole run, then swaps each «token» for a font size,
 * a variable's value or nothing.
 */
#include "core/theme.h"

#include "core/qslog.h"
#include "core/vkscreenmetrics.h"

#include <QFile>
#include <QRegExp>

namespace Theme
{

QHash<QString, QString>& variables()
{
    // Shared by every process call, so a later definition of the same name overwrites the earlier
    // one.
    static QHash<QString, QString> vars;
    return vars;
}

QString variable(const QString& name)
{
    return variables().value(name);
}

QString process(const QString& input, double fontBase)
{
    QString text = input;
    QRegExp definition(QStringLiteral("/*@(.*):(.*);\\*/"));
    definition.setMinimal(true);
    for (int pos = 0; (pos = definition.indexIn(text, pos)) != -1;) {
        variables().insert(definition.cap(1), definition.cap(2));
        // qMax keeps the scan moving even after an empty match.
        pos += qMax(1, definition.matchedLength());
    }
    // Variables are all collected first, so a token may use one defined further down the sheet.
    QRegExp token(QStringLiteral("«(.*)»"));
    token.setMinimal(true);
    // Scanning on after each replacement: a value that itself holds a token cannot loop forever.
    for (int pos = 0; (pos = token.indexIn(text, pos)) != -1;) {
        const QString name = token.cap(1);
        QString replacement;
        if (name.startsWith(QLatin1String("fs")))
            replacement = QString::number(VkPlatform::fontSize(name, fontBase), 'g', 6) + QLatin1String("pt");
        else if (name.startsWith(QLatin1Char('@')))
            replacement = variables().value(name.mid(1));
        // Any other token gets an empty replacement and disappears from the text.
        text.replace(pos, token.matchedLength(), replacement);
        pos += replacement.size();
    }
    return text;
}

static bool readInto(const QString& path, QString& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    out += QString::fromUtf8(f.readAll());
    return true;
}

QString load(const QString& theme)
{
    QString text;
    if (!readInto(QStringLiteral(":/main/") + theme + QStringLiteral(".qss"), text))
        return QString();
    const QString desktop = QStringLiteral(":/main/") + theme + QStringLiteral("_desktop.qss");
    QString extra;
    // The companion is optional and is appended after a newline, so its rules follow the base
    // sheet.
    if (readInto(desktop, extra)) {
        QLOG_DEBUG() << "Loading file " << desktop;
        text += QLatin1Char('\n') + extra;
    }
    return text;
}

} // namespace Theme
