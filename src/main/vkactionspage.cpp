/*
 * Lays out a touch page as a title, an optional info line, a kinetically scrolling button area and
 * a host where the on-screen keyboard docks. Derived pages add buttons either with addLeadAction,
 * which places a centred fixed-size button above the grid, or with addAction, which fills the next
 * cell of a grid with m_columns equal columns. Every button press comes out as onActionClick,
 * carrying the button's code and whether it was a long press.
 */
#include "main/vkactionspage.h"

#include "component/vkscreen.h"
#include "component/vkselectionaction.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

// columns must be at least 1, because addAction divides by it.
VkActionsPage::VkActionsPage(QWidget* parent, const QString& infoName, int columns)
    : QWidget(parent), m_title(new QLabel(this)), m_info(new QLabel(this)), m_scroll(new QScrollArea(this)),
      m_actions(new QWidget), m_grid(new QGridLayout), m_lead(new QVBoxLayout),
      m_keyboardHost(new QWidget(this)), m_columns(columns)
{
    const int u = VkScreen::sizeUnit();
    m_title->setObjectName(QStringLiteral("viewTitle"));
    m_title->setAccessibleName(QStringLiteral("viewTitle"));
    m_title->setWordWrap(true);
    m_info->setObjectName(infoName);
    m_info->setAccessibleName(QStringLiteral("subheader"));
    m_info->setWordWrap(true);
    m_info->hide();

    m_actions->setObjectName(QStringLiteral("actions"));
    auto* actionsLayout = new QVBoxLayout(m_actions);
    actionsLayout->setContentsMargins(2 * u, u, 2 * u, u);
    actionsLayout->setSpacing(2 * u);
    m_lead->setContentsMargins(0, 0, 0, 0);
    m_lead->setSpacing(u);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(2 * u);
    // Equal stretch gives every column the same width whatever the captions are.
    for (int c = 0; c < m_columns; ++c)
        m_grid->setColumnStretch(c, 1);
    actionsLayout->addLayout(m_lead);
    actionsLayout->addLayout(m_grid);
    actionsLayout->addStretch(1);

    m_scroll->setObjectName(QStringLiteral("scrollArea"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_actions);
    VkScreen::enableKineticScrolling(m_scroll->viewport());
    // A button must answer at once: the scroller would otherwise hold every press back for a moment
    // to see whether it becomes a drag, and a long press would be measured from the late press.
    QScrollerProperties props = QScroller::scroller(m_scroll->viewport())->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0);
    QScroller::scroller(m_scroll->viewport())->setScrollerProperties(props);

    // The on-screen keyboard docks here when a page asks for text.
    m_keyboardHost->setObjectName(QStringLiteral("keyboardHost"));
    // Maximum height, so the host never grows past what the docked keyboard asks for.
    m_keyboardHost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The layout is created with the host as its parent, which is what makes layout() return it on
    // the next line.
    new QVBoxLayout(m_keyboardHost);
    m_keyboardHost->layout()->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(u, u / 2, u, 0);
    layout->setSpacing(u / 2);
    layout->addWidget(m_title);
    layout->addWidget(m_info);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_keyboardHost);
}

VkSelectionAction* VkActionsPage::button(const QString& objectName) const
{
    return m_actions->findChild<VkSelectionAction*>(objectName);
}

// The signal takes the code by non-const reference, so it needs a named local to bind to.
void VkActionsPage::onButtonClick(QMouseEvent*, QString data, bool longPress)
{
    QString action = data;
    emit onActionClick(action, longPress);
}

VkSelectionAction* VkActionsPage::makeAction(const char* objectName, const QString& caption, uint glyph,
                                             const QString& code)
{
    auto* bt = new VkSelectionAction(m_actions);
    bt->setObjectName(QLatin1String(objectName));
    bt->setIcon(glyph);
    bt->setText(caption);
    bt->setData(code);
    // Two fingertips high: the glyph and a two-line caption ("Birlikte Satılanlar") both fit.
    bt->setMinimumHeight(qMax(2 * VkScreen::touchSize(), 5 * VkScreen::sizeUnit()));
    bt->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(bt, &VkSelectionAction::onFrameClick, this, &VkActionsPage::onButtonClick);
    return bt;
}

VkSelectionAction* VkActionsPage::addAction(const char* objectName, const QString& caption, uint glyph,
                                            const QString& code)
{
    VkSelectionAction* bt = makeAction(objectName, caption, glyph, code);
    // Cells are filled row by row; with 3 columns, the fifth button (m_next 4) goes to row 1,
    // column 1.
    m_grid->addWidget(bt, m_next / m_columns, m_next % m_columns);
    ++m_next;
    return bt;
}

VkSelectionAction* VkActionsPage::addLeadAction(const char* objectName, const QString& caption, uint glyph,
                                                const QString& code, const QSize& size)
{
    VkSelectionAction* bt = makeAction(objectName, caption, glyph, code);
    // Lead buttons get the exact size the page asks for instead of expanding across the row as
    // grid buttons do.
    bt->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bt->setFixedSize(size);
    m_lead->addWidget(bt, 0, Qt::AlignHCenter);
    return bt;
}

void VkActionsPage::setTitle(const QString& text)
{
    m_title->setText(text);
}

void VkActionsPage::setInfo(const QString& text)
{
    m_info->setText(text);
    // Text made only of whitespace hides the label as well.
    m_info->setVisible(!text.trimmed().isEmpty());
}
