/*
 * Runs a touch keypad dialog for numbers in several modes. The mode table sets each mode's key
 * caption, field length, icon and title. Callers register modes with addMode, optionally with a
 * maximum and minimum, and pick one with setMode. The mode button cycles through the registered
 * modes. Digit keys insert into the line edit; OK checks the number against the current mode's
 * bounds before accepting. The static ask helpers build, run and read the dialog in a single call.
 */
#include "component/vknumericentry.h"

#include "component/vkiconpainter.h"
#include "component/vkscreen.h"
#include "component/vktouchablepushbutton.h"
#include "core/vkmoney.h"
#include "core/vkprompt.h"
#include "core/vkscreenmetrics.h"
#include "ui_vknumericentry.h"

#include <QApplication>
#include <QStyle>

namespace
{
struct ModeLook {
    // The mode this row describes, matched by lookOf.
    int mode;
    // Caption of the key beside 0: a comma in amount modes, "00" elsewhere.
    const char* decCaption;
    // Character limit of the entry field, before any widening for a larger maximum.
    int maxLength;
    // Icon code point shown on the mode button.
    uint glyph;
    const char* title; // null: the caller's title stays
};
// clang-format off
const ModeLook looks[] = {
    {VkNumericEntry::Quantity,    "00", 6, 0xf1b3, nullptr},
    {VkNumericEntry::Price,       ",",  8, 0xf3d1, nullptr},
    {VkNumericEntry::Weight,      "00", 8, 0xf24e, nullptr},
    {VkNumericEntry::Percentage,  "00", 2, 0xf295, nullptr},
    {VkNumericEntry::PersonCount, "00", 3, 0xf0c0, nullptr},
    {VkNumericEntry::LineNumber,  "00", 8, 0xf0cb, nullptr},
    {VkNumericEntry::CashIn,      ",",  8, 0xf0fe, QT_TRANSLATE_NOOP("VkNumericEntry", "Cash In")},
    {VkNumericEntry::CashOut,     ",",  8, 0xf146, QT_TRANSLATE_NOOP("VkNumericEntry", "Cash Out")},
    {VkNumericEntry::PluAdd,      "00", 6, 0xf0fe, QT_TRANSLATE_NOOP("VkNumericEntry", "PLU Add")},
    {VkNumericEntry::PluRemove,   "00", 6, 0xf146, QT_TRANSLATE_NOOP("VkNumericEntry", "PLU Remove")},
};
// clang-format on

const ModeLook* lookOf(int mode)
{
    for (const auto& l : looks)
        if (l.mode == mode)
            return &l;
    // Unknown modes get no look, and setMode ignores them.
    return nullptr;
}

void setCssClass(QWidget* w, const QString& cssClass)
{
    // A style only re-reads properties on polish, so the widget is unpolished and polished again
    // to take on the new look.
    w->setProperty("cssclass", cssClass);
    w->style()->unpolish(w);
    w->style()->polish(w);
}
} // namespace

VkNumericEntry::VkNumericEntry(QWidget* parent) : BaseDialog(parent, true), ui(new Ui::VkNumericEntry)
{
    ui->setupUi(this);
    const int unit = VkScreen::sizeUnit();
    const QFont icons = VkIconPainter::instance().font(VkPlatform::fontSize(QStringLiteral("fsBigger")));
    ui->btDel->setFont(icons);
    ui->btDel->setText(VkIconPainter::glyph(0xf55a)); // backspace
    ui->btMode->setFont(icons);
    // Sizes every push button the form built; fast keys and multipliers created later set their
    // own sizes.
    for (auto* bt : findChildren<QPushButton*>())
        bt->setMinimumSize(unit * 5, unit * 4);
    ui->lineEdit->setMinimumHeight(unit * 3);
    // Warning, multipliers and fast keys stay hidden until a warning, multiplier captions or fast
    // key texts appear.
    ui->lbWarning->hide();
    ui->multipliers->hide();
    ui->fastKeys->hide();
}

VkNumericEntry::~VkNumericEntry()
{
    delete ui;
}

void VkNumericEntry::setTitle(const QString& text)
{
    ui->lbTitle->setText(text);
}

void VkNumericEntry::addMode(int mode, int max, int min)
{
    // Registering a mode again keeps its place in the cycle order and only replaces its bounds.
    if (!m_modes.contains(mode))
        m_modes.append(mode);
    m_maxima[mode] = max;
    m_minima[mode] = min;
}

void VkNumericEntry::setText(const QString& text)
{
    // Selected, so the first key replaces it rather than adding to it.
    ui->lineEdit->setText(text);
    ui->lineEdit->selectAll();
}

bool VkNumericEntry::isDecimalMode(int mode)
{
    return mode == Price || mode == CashIn || mode == CashOut;
}

qint64 VkNumericEntry::numberOf(int mode, const QString& text)
{
    const QString t = text.trimmed().simplified();
    // Amount modes parse text with a decimal comma, e.g. "12,50"; other modes read a whole number,
    // and text that is not one gives 0.
    return isDecimalMode(mode) ? VkPlatform::parseAmount(t) : t.toLongLong();
}

void VkNumericEntry::setMode(int mode)
{
    const ModeLook* look = lookOf(mode);
    if (!look)
        return;
    // The fast keys are rebuilt only when the mode changes, so the same mode set again keeps them
    // as they are.
    const bool changed = mode != m_mode;
    m_mode = mode;
    ui->btDec->setText(QLatin1String(look->decCaption));
    // A whole-number maximum wider than the mode's field (100 %) widens the field to fit it.
    const int max = m_maxima.value(mode);
    // Example: Percentage with maximum 100 has 3 digits, so its field allows 3 characters instead
    // of 2. Amount modes keep their fixed length.
    const int maxDigits = max > 0 && !isDecimalMode(mode) ? int(QString::number(max).size()) : 0;
    ui->lineEdit->setMaxLength(qMax(look->maxLength, maxDigits));
    ui->btMode->setText(VkIconPainter::glyph(look->glyph));
    if (look->title)
        setTitle(tr(look->title));
    if (changed)
        fillFastKeys();
    // Run even without an edit, so the decimal key and the warning match the new mode.
    on_lineEdit_textChanged(ui->lineEdit->text());
}

void VkNumericEntry::setFastKeyTexts(int mode, const QString& captions)
{
    m_fastKeyTexts[mode] = captions;
    // Captions for another mode are stored and appear when that mode is set.
    if (mode == m_mode)
        fillFastKeys();
}

void VkNumericEntry::fillFastKeys()
{
    for (auto* bt : ui->fastKeys->findChildren<QPushButton*>())
        delete bt;
    const QString text = m_fastKeyTexts.value(m_mode);
    // Either "5;10;20" or "5 10 20" gives three keys; a ";" anywhere switches splitting to ";" so
    // captions may contain spaces.
    const QStringList captions = text.contains(QLatin1Char(';'))
                                     ? text.split(QLatin1Char(';'), Qt::SkipEmptyParts)
                                     : text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& caption : captions) {
        auto* bt = new VkTouchablePushButton(caption.trimmed(), ui->fastKeys);
        bt->setAccessibleName(QStringLiteral("keyFast"));
        bt->setFocusPolicy(Qt::NoFocus);
        bt->setMinimumSize(VkScreen::sizeUnit() * 4, VkScreen::sizeUnit() * 3);
        connect(bt, &VkTouchablePushButton::onButtonClick, this, &VkNumericEntry::fastKeyClicked);
        ui->fastKeyLayout->addWidget(bt);
    }
    // The row is hidden when the current mode has no captions.
    ui->fastKeys->setVisible(!captions.isEmpty());
}

void VkNumericEntry::setMultipliers(const QStringList& captions)
{
    for (auto* bt : ui->multipliers->findChildren<QPushButton*>())
        delete bt;
    for (const QString& caption : captions) {
        auto* bt = new VkTouchablePushButton(caption, ui->multipliers);
        bt->setCheckable(true);
        bt->setAccessibleName(QStringLiteral("keyFast"));
        bt->setFocusPolicy(Qt::NoFocus);
        bt->setMinimumSize(VkScreen::sizeUnit() * 4, VkScreen::sizeUnit() * 3);
        connect(bt, &VkTouchablePushButton::onButtonClick, this, &VkNumericEntry::multiplierClicked);
        ui->multiplierLayout->addWidget(bt);
    }
    ui->multipliers->setVisible(!captions.isEmpty());
}

void VkNumericEntry::onLoad()
{
    ui->lineEdit->setFocus(Qt::OtherFocusReason);
}

void VkNumericEntry::append(const QString& text)
{
    // Insert replaces any selection, which is how text selected by setText is overwritten by the
    // first key.
    ui->lineEdit->insert(text);
}

void VkNumericEntry::on_bt1_clicked()
{
    append(QStringLiteral("1"));
}
void VkNumericEntry::on_bt2_clicked()
{
    append(QStringLiteral("2"));
}
void VkNumericEntry::on_bt3_clicked()
{
    append(QStringLiteral("3"));
}
void VkNumericEntry::on_bt4_clicked()
{
    append(QStringLiteral("4"));
}
void VkNumericEntry::on_bt5_clicked()
{
    append(QStringLiteral("5"));
}
void VkNumericEntry::on_bt6_clicked()
{
    append(QStringLiteral("6"));
}
void VkNumericEntry::on_bt7_clicked()
{
    append(QStringLiteral("7"));
}
void VkNumericEntry::on_bt9_clicked()
{
    append(QStringLiteral("8"));
}
void VkNumericEntry::on_bt9_2_clicked()
{
    append(QStringLiteral("9"));
}

void VkNumericEntry::on_bt0_clicked()
{
    // In amount modes a 0 into an empty field starts the decimals, giving "0,".
    append(isDecimalMode(m_mode) && ui->lineEdit->text().isEmpty() ? QStringLiteral("0,")
                                                                   : QStringLiteral("0"));
}

void VkNumericEntry::on_btDec_clicked()
{
    // Outside amount modes the key inserts its caption, "00"; in amount modes it inserts one
    // comma, preceded by 0 when the field is empty.
    if (!isDecimalMode(m_mode))
        append(ui->btDec->text());
    else
        append(ui->lineEdit->text().isEmpty() ? QStringLiteral("0,") : QStringLiteral(","));
}

void VkNumericEntry::on_btDel_clicked()
{
    const QString text = ui->lineEdit->text();
    // "0," goes as a whole, so the 0 added with the comma goes too; otherwise the last character
    // is removed.
    ui->lineEdit->setText(text == QLatin1String("0,") ? QString() : text.left(text.size() - 1));
}

void VkNumericEntry::on_btClear_clicked()
{
    ui->lineEdit->clear();
}

void VkNumericEntry::on_lineEdit_textChanged(const QString& arg1)
{
    // In amount modes the decimal key is disabled once the text has a comma, allowing one comma at
    // most.
    ui->btDec->setEnabled(!isDecimalMode(m_mode) || !arg1.contains(QLatin1Char(',')));
    if (!ui->lbWarning->isHidden()) {
        ui->lbWarning->clear();
        ui->lbWarning->hide();
    }
}

void VkNumericEntry::on_btMode_clicked()
{
    if (m_modes.isEmpty())
        return;
    const int i = m_modes.indexOf(m_mode);
    // Example: modes Percentage then Price while in Price, index 1 → (1 + 1) % 2 = 0 → Percentage.
    // A mode outside the list restarts at the first one.
    setMode(i < 0 ? m_modes.first() : m_modes.at((i + 1) % m_modes.size()));
    // Cleared because the typed number would mean something else in the new mode.
    ui->lineEdit->clear();
}

void VkNumericEntry::multiplierClicked(QPushButton* button, bool)
{
    // The button has toggled itself already.
    if (button->isChecked()) {
        button->setAccessibleName(QStringLiteral("keyFastChecked"));
        m_multiplierText = button->text();
        // Checking one multiplier unchecks all the others, so at most one is active.
        for (auto* other : ui->multipliers->findChildren<QPushButton*>()) {
            if (other == button)
                continue;
            other->setChecked(false);
            other->setAccessibleName(QStringLiteral("keyFast"));
        }
        // An empty field becomes 1, so a multiplier alone means one unit.
        if (ui->lineEdit->text().isEmpty())
            ui->lineEdit->setText(QStringLiteral("1"));
    } else {
        button->setAccessibleName(QStringLiteral("keyFast"));
        m_multiplierText.clear();
    }
    // Accessible names select the look in the stylesheet.
    for (auto* bt : ui->multipliers->findChildren<QPushButton*>())
        setCssClass(bt, bt->property("cssclass").toString());
}

void VkNumericEntry::fastKeyClicked(QPushButton* button, bool)
{
    ui->lineEdit->setText(button->text());
}

void VkNumericEntry::on_btOK_clicked()
{
    // The text is stored before the check, so value() returns the rejected text too.
    m_value = ui->lineEdit->text();
    const int max = m_maxima.value(m_mode);
    const int min = m_minima.value(m_mode);
    const qint64 number = numberOf(m_mode, m_value);
    // A bound of 0 means no bound. Example: a person count of 0, or an empty field read as 0, is
    // below the minimum of 1 and is refused.
    if ((max > 0 && number > max) || (min > 0 && number < min)) {
        const QString text = tr("Entered Value is out of range");
        ui->lbWarning->setText(text);
        ui->lbWarning->show();
        VkPrompt::current().warning(QApplication::tr("Error"), text);
        return;
    }
    accept();
}

void VkNumericEntry::on_btCancel_clicked()
{
    reject();
}

qint64 VkNumericEntry::askPrice(QWidget* parent, const QString& title)
{
    VkNumericEntry dlg(parent);
    dlg.setTitle(title);
    dlg.addMode(Price);
    dlg.setMode(Price);
    // A cancel returns 0, the same as an entered zero price.
    return dlg.exec() == QDialog::Accepted ? VkPlatform::parseAmount(dlg.value().trimmed()) : 0;
}

qint64 VkNumericEntry::askWeight(QWidget* parent, const QString& title)
{
    VkNumericEntry dlg(parent);
    dlg.setTitle(title);
    dlg.addMode(Weight);
    dlg.setMode(Weight);
    // The weight is read as a whole number of the field's digits.
    return dlg.exec() == QDialog::Accepted ? dlg.value().trimmed().toLongLong() : 0;
}

bool VkNumericEntry::askDiscount(QWidget* parent, const QString& title, bool& byRate, int& rate,
                                 qint64& amount)
{
    VkNumericEntry dlg(parent);
    dlg.addMode(Percentage, 100);
    dlg.addMode(Price);
    // The keys look the same in both modes: the title says which one a typed number means.
    const auto showMode = [&dlg, title] {
        // Appends (%) or (₺) to the title depending on the current mode.
        dlg.setTitle(title + (dlg.mode() == Percentage ? QStringLiteral(" (%)") : QStringLiteral(" (₺)")));
    };
    dlg.setMode(byRate ? Percentage : Price);
    showMode();
    // Connected after the form's own mode slot, so it runs second and labels the mode just
    // switched to.
    connect(dlg.ui->btMode, &QPushButton::clicked, &dlg, showMode);
    // An accepted empty field also counts as no discount.
    if (dlg.exec() != QDialog::Accepted || dlg.value().trimmed().isEmpty())
        return false;
    // Only one of rate and amount is written; the other keeps the caller's value.
    byRate = dlg.mode() == Percentage;
    if (byRate)
        rate = int(numberOf(Percentage, dlg.value()));
    else
        amount = numberOf(Price, dlg.value());
    return true;
}

int VkNumericEntry::askPersonCount(QWidget* parent, const QString& title, int current)
{
    VkNumericEntry dlg(parent);
    dlg.addMode(PersonCount, 99, 1);
    dlg.setMode(PersonCount);
    dlg.setTitle(title);
    // A positive current count is shown and selected, so the first key replaces it.
    if (current > 0)
        dlg.setText(QString::number(current));
    // A cancel gives -1; an accepted count is between 1 and 99 because OK enforces those bounds.
    if (dlg.exec() != QDialog::Accepted)
        return -1;
    return int(numberOf(PersonCount, dlg.value()));
}
