// The floor of the module's start-up: a bare Qt program that starts, shows
// a main window with the given panel pictures one below the other in a
// scrolling area, and says "panels shown" once the window has painted them,
// with the moment on the steady clock, then exits. panels_shown starts it
// in turn with the module, on the same core, and divides the module's time
// by this one's.
//
// Usage: bare_panels <width> <height> <picture>...

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Says so once the picture it watches has been painted.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so that the paint itself is done when the line goes out.
            QTimer::singleShot(0, [] {
                std::printf("panels shown %lld\n",
                            static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bare_panels <width> <height> <picture>...\n");
        return 2;
    }
    QMainWindow window;
    auto* area = new QScrollArea(&window);
    auto* pictures = new QWidget(area);
    auto* column = new QVBoxLayout(pictures);
    column->setSpacing(1);
    column->setContentsMargins(0, 0, 0, 0);
    FirstPaint painted;
    for (int i = 3; i < argc; ++i) {
        auto* picture = new QLabel(pictures);
        picture->setPixmap(QPixmap(QString::fromLocal8Bit(argv[i])));
        column->addWidget(picture);
        if (i == 3)
            picture->installEventFilter(&painted);
    }
    area->setWidget(pictures);
    window.setCentralWidget(area);
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return app.exec();
}
