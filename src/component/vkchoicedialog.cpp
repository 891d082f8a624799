/*
 * Builds a modal touch list of the given texts with Vazgeç and Tamam buttons, sizes it to its rows
 * and centres it on the available screen area. Moving the list's current row calls select, which
 * records the row and enables Tamam only for a real row. choose builds the dialog, runs it and
 * turns the result into an index, or -1 when cancelled.
 */
#include "component/vkchoicedialog.h"

#include "component/vkscreen.h"
#include "component/vktouchablelistview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{
// A row is taller than the platform's touch size asks for: the list is read at arm's length.
constexpr int minRowHeight = 48;
} // namespace

VkChoiceDialog::VkChoiceDialog(const QString& title, const QStringList& options, int current, QWidget* parent)
    : BaseDialog(parent, true), m_title(new QLabel(title, this)),
      m_list(new VkTouchableListView(this, QItemSelectionModel::ClearAndSelect, 0)),
      m_model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("VkChoiceDialog"));
    setWindowTitle(title);
    setModal(true);
    const int u = VkScreen::sizeUnit();
    // The larger of the fixed minimum and the platform touch size, so rows grow on screens whose
    // touch size is above 48 but never shrink below it.
    const int rowHeight = qMax(minRowHeight, VkScreen::touchSize());

    m_title->setObjectName(QStringLiteral("lbTitle"));
    m_title->setWordWrap(true);

    m_list->setObjectName(QStringLiteral("choices"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true);
    m_list->setWordWrap(false);
    m_list->setTextElideMode(Qt::ElideRight);
    for (const QString& option : options) {
        auto* item = new QStandardItem(option);
        // Width 0 leaves the width to the view and imposes only the height, so every row is
        // equally tall, which setUniformItemSizes relies on.
        item->setSizeHint(QSize(0, rowHeight));
        item->setEditable(false);
        m_model->appendRow(item);
    }
    m_list->setModel(m_model);
    // Follows the current index rather than clicks, so moving through the list by keyboard also
    // chooses a row.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { select(index.row()); });

    m_btCancel = VkScreen::dialogButton(this, "btCancel", tr("Vazgeç"), "cancelOp");
    m_btOK = VkScreen::dialogButton(this, "btOK", tr("Tamam"), "primary");
    connect(m_btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Tamam is disabled while nothing is selected; this check also keeps the dialog from being
    // accepted with -1.
    connect(m_btOK, &QPushButton::clicked, this, [this] {
        if (m_selected >= 0)
            accept();
    });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(u);
    buttons->addStretch(1);
    buttons->addWidget(m_btCancel);
    buttons->addWidget(m_btOK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(u, u, u, u);
    layout->setSpacing(u);
    layout->addWidget(m_title);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    // As tall as the rows need, up to most of the screen; beyond that the list scrolls.
    const QRect area = VkScreen::availableArea(parent);
    // Everything except the rows: the four margin and spacing units, the title, a button row of
    // touch height and the list's two frame edges.
    const int chrome =
        4 * u + m_title->sizeHint().height() + VkScreen::touchSize() + 2 * m_list->frameWidth();
    // Room for at least three rows. Example: 2 options of 48 px give chrome + 148, capped at 85 %
    // of the area's height.
    const int height = qMin(area.height() * 85 / 100, chrome + rowHeight * qMax(3, int(options.size())) + 4);
    // Half the area's width, kept between 360 and 90 % of the area: a 1024-wide area gives 512, a
    // 600-wide area gives 360.
    resize(qBound(360, area.width() / 2, area.width() * 9 / 10), height);

    // A current index outside the options leaves nothing selected and Tamam disabled.
    select(current >= 0 && current < options.size() ? current : -1);
    if (m_selected >= 0) {
        // The blocker stops the current-row signal from calling select again for the row just
        // recorded.
        const QSignalBlocker block(m_list->selectionModel());
        m_list->selectionModel()->setCurrentIndex(m_model->index(m_selected, 0),
                                                  QItemSelectionModel::ClearAndSelect);
        m_list->scrollTo(m_model->index(m_selected, 0), QAbstractItemView::PositionAtCenter);
    }
    // Placed after resize, because the final frame size is needed to put the frame's centre on the
    // area's centre.
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void VkChoiceDialog::select(int row)
{
    m_selected = row;
    m_btOK->setEnabled(row >= 0);
}

int VkChoiceDialog::choose(QWidget* parent, const QString& title, const QStringList& options, int current)
{
    // An empty list shows no dialog; the caller gets -1, as for a cancel.
    if (options.isEmpty())
        return -1;
    VkChoiceDialog dialog(title, options, current, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedIndex() : -1;
}
