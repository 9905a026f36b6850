// Draws the pictures of the page buttons: a small sign and the button's
// caption on a transparent-looking button-face background, one BMP file per
// button, into the folder given.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

constexpr int Width = 86;
constexpr int Height = 18;
const QColor Face(240, 240, 240);

using Sign = std::function<void(QPainter&)>;

struct Picture {
    const char* file;
    const char* caption;
    Sign sign;
};

QPen Stroke(const QColor& colour, double width = 2.0) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Tick(QPainter& p, const QColor& colour) {
    p.setPen(Stroke(colour));
    p.drawPolyline(QPolygonF({QPointF(3, 9), QPointF(6.5, 13), QPointF(13, 4)}));
}

void Box(QPainter& p) {
    p.setPen(Stroke(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 12, 12));
}

const Picture Pictures[] = {
    {"Get.bmp", "Refresh",
     [](QPainter& p) {
         p.setPen(Stroke(QColor(0, 120, 60)));
         p.drawArc(QRectF(2, 3, 11, 11), 60 * 16, 280 * 16);
         p.setBrush(QColor(0, 120, 60));
         p.drawPolygon(QPolygonF({QPointF(9, 1), QPointF(14, 4), QPointF(9, 7)}));
     }},
    {"Set.bmp", "Edit",
     [](QPainter& p) {
         p.setPen(Stroke(QColor(180, 110, 20), 3));
         p.drawLine(QPointF(4, 13), QPointF(12, 4));
         p.setPen(Stroke(QColor(60, 60, 60), 1));
         p.drawLine(QPointF(2, 15), QPointF(4, 13));
     }},
    {"SetCheck.bmp", "Set Checked",
     [](QPainter& p) {
         Box(p);
         Tick(p, QColor(0, 130, 0));
     }},
    {"Add.bmp", "Add",
     [](QPainter& p) {
         p.setPen(Stroke(QColor(0, 130, 0), 3));
         p.drawLine(QPointF(8, 3), QPointF(8, 14));
         p.drawLine(QPointF(2.5, 8.5), QPointF(13.5, 8.5));
     }},
    {"Delete.bmp", "Delete",
     [](QPainter& p) {
         p.setPen(Stroke(QColor(200, 0, 0), 3));
         p.drawLine(QPointF(3, 4), QPointF(13, 14));
         p.drawLine(QPointF(13, 4), QPointF(3, 14));
     }},
    {"SelectAll.bmp", "Check All",
     [](QPainter& p) {
         Box(p);
         Tick(p, QColor(0, 90, 200));
     }},
    {"SelectNone.bmp", "Clear Checks", [](QPainter& p) { Box(p); }},
    {"Close.bmp", "Close",
     [](QPainter& p) {
         p.setPen(Stroke(QColor(90, 60, 30), 1));
         p.setBrush(QColor(170, 120, 70));
         p.drawRect(QRectF(3.5, 2.5, 9, 13));
         p.setBrush(QColor(240, 200, 60));
         p.drawEllipse(QRectF(9, 8, 2, 2));
     }},
    {"Stop.bmp", "Stop",
     [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(200, 0, 0));
         p.drawRect(QRectF(3, 4, 10, 10));
     }},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: buttonpictures FOLDER\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    for (const Picture& picture : Pictures) {
        QImage image(Width, Height, QImage::Format_RGB888);
        image.fill(Face);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.sign(painter);
        painter.setPen(Qt::black);
        painter.setFont(font);
        painter.drawText(QRect(18, 0, Width - 18, Height), Qt::AlignVCenter | Qt::AlignLeft, picture.caption);
        painter.end();
        const QString path = folder + "/" + picture.file;
        if (!image.save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
