#include "bench/floors/BareWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>

namespace floors {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int GiveUpMs = 10000;

// Whether the watched widget has been painted.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(QWidget* watched) { watched->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shows the window and runs the event loop until the watched widget was
// painted; a top level window paints its whole tree in one go, so the
// paint is done when the loop returns. The milliseconds since `start`.
double ShowUntilPainted(QWidget& window, QWidget* watched, Clock::time_point start) {
    PaintSeen painted(watched);
    window.show();
    const QDeadlineTimer deadline(GiveUpMs);
    while (!painted.seen && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return painted.seen ? ms : -1;
}

QStringList Texts(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<int>(texts.size()));
    for (const std::string& text : texts)
        list.append(QString::fromStdString(text));
    return list;
}

// A list view holding the rows, no tree lines beside them.
QTreeWidget* FilledList(QWidget* parent, const ListSight& sight) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(Texts(sight.headers));
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(sight.rows.size()));
    for (const auto& row : sight.rows)
        items.append(new QTreeWidgetItem(Texts(row)));
    list->addTopLevelItems(items);
    return list;
}

QWidget* MakeControl(ControlKind kind, QWidget* parent, int number) {
    const QString caption = QStringLiteral("Control %1").arg(number);
    switch (kind) {
    case ControlKind::Edit:
        return new QLineEdit(caption, parent);
    case ControlKind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->addItems({caption, QStringLiteral("enabled"), QStringLiteral("disabled")});
        return combo;
    }
    case ControlKind::Check:
        return new QCheckBox(caption, parent);
    case ControlKind::Radio:
        return new QRadioButton(caption, parent);
    case ControlKind::Button:
        return new QPushButton(caption, parent);
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::List:
        return FilledList(parent, {0, 0, {caption.toStdString(), "Value"}, {}});
    case ControlKind::Tabs: {
        auto* tabs = new QTabWidget(parent);
        tabs->addTab(new QWidget, caption);
        return tabs;
    }
    case ControlKind::Frame:
    case ControlKind::Count:
        break;
    }
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

} // namespace

double BareListViewMs(const ListSight& sight) {
    const auto start = Clock::now();
    QDialog window;
    window.resize(sight.width, sight.height);
    QTreeWidget* list = FilledList(&window, sight);
    // Placed by hand, as the module places its controls: a layout would also
    // give the window size constraints.
    list->setGeometry(0, 0, sight.width, sight.height);
    return ShowUntilPainted(window, list->viewport(), start);
}

int DialogSight::Total() const { return std::accumulate(std::begin(controls), std::end(controls), 0); }

double BareDialogMs(const DialogSight& sight) {
    // The filled lists one below the other at their size, then the other
    // controls in the cells of a grid, row by row, as a window lays them out.
    constexpr int CellWidth = 120;
    constexpr int CellHeight = 24;
    const auto start = Clock::now();
    QDialog window;
    window.resize(sight.width, sight.height);
    int top = 0;
    for (const ListSight& rows : sight.lists) {
        FilledList(&window, rows)->setGeometry(0, top, rows.width, rows.height);
        top += rows.height;
    }
    const int columns = std::max(1, sight.width / CellWidth);
    int placed = 0;
    int filled = static_cast<int>(sight.lists.size());
    for (int kind = 0; kind < static_cast<int>(ControlKind::Count); ++kind) {
        int count = sight.controls[kind];
        if (kind == static_cast<int>(ControlKind::List))
            count -= std::exchange(filled, 0);
        for (int i = 0; i < count; ++i, ++placed)
            MakeControl(static_cast<ControlKind>(kind), &window, placed)
                ->setGeometry(placed % columns * CellWidth, top + placed / columns * CellHeight, CellWidth - 4,
                              CellHeight - 2);
    }
    return ShowUntilPainted(window, &window, start);
}

} // namespace floors
