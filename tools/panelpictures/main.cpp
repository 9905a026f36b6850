// Draws the front-panel pictures of the seven switch models and the small
// link, status, button and logo pictures, and writes them as JPEG files.
// Every position comes from the panel layouts, so the LED placeholders and
// link pictures of the windows fall exactly on the jacks drawn here.
//
//   panelpictures <output folder> [<preview folder>]
//
// With a preview folder, every written picture is read back and saved there
// as a PNG at twice its size, for looking at the result.

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "panels/PanelLayout.h"

using panels::Box;
using panels::ModelLayout;
using panels::PortKind;
using panels::PortLayout;

namespace {

const QColor FaceTop(214, 219, 221);
const QColor FaceBottom(182, 189, 192);
const QColor Rim(118, 126, 130);
const QColor Ink(28, 38, 62);
const QColor Accent(12, 78, 138);
const QColor Recess(74, 81, 85);
const QColor JackBody(24, 26, 28);
const QColor JackMouth(46, 50, 53);
const QColor CageMetal(170, 177, 181);
const QColor LedHole(52, 57, 60);
const QColor Green(40, 214, 64);
const QColor Orange(255, 128, 64);

QRect rect(const Box& b) { return QRect(b.Left, b.Top, b.Width, b.Height); }

QFont font(int pixels, bool bold = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void text(QPainter& p, const QRect& r, int flags, const QString& s, int pixels, bool bold = false,
          const QColor& colour = Ink) {
    p.setFont(font(pixels, bold));
    p.setPen(colour);
    p.drawText(r, flags, s);
}

// An RJ45 jack seen from the front: the latch notch faces the outer edge of
// its row (up for the upper row, down for the lower one).
void drawJack(QPainter& p, const QRect& r, bool notchUp, const QColor& mouth = JackMouth) {
    p.fillRect(r, JackBody);
    const QRect inner = r.adjusted(2, 2, -2, -2);
    p.fillRect(inner, mouth);
    const int notchWidth = r.width() / 3;
    const QRect notch(r.center().x() - notchWidth / 2 + 1, notchUp ? r.top() : r.bottom() - 2, notchWidth, 3);
    p.fillRect(notch, JackBody);
}

// A fibre cage: a metal frame around a dark slot.
void drawCage(QPainter& p, const QRect& r) {
    p.fillRect(r, CageMetal);
    p.setPen(Rim);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.fillRect(r.adjusted(2, 2, -2, -2), JackBody);
    p.fillRect(QRect(r.left() + 3, r.top() + 4, r.width() - 6, 2), JackMouth);
}

void drawLedHole(QPainter& p, const Box& b) {
    const QRect r(b.Left, b.Top, panels::LedSize, panels::LedSize);
    p.fillRect(r.adjusted(-1, -1, 1, 1), Rim);
    p.fillRect(r, LedHole);
}

void drawFace(QPainter& p) {
    QLinearGradient g(0, 0, 0, panels::PanelHeight);
    g.setColorAt(0, FaceTop);
    g.setColorAt(1, FaceBottom);
    p.fillRect(0, 0, panels::PanelWidth, panels::PanelHeight, g);
    p.setPen(Rim);
    p.drawRect(0, 0, panels::PanelWidth - 1, panels::PanelHeight - 1);
    p.setPen(QColor(240, 243, 244));
    p.drawLine(1, 1, panels::PanelWidth - 2, 1);
    // Rack-mount screw holes at both ends.
    p.setBrush(QColor(150, 157, 160));
    p.setPen(Rim);
    p.drawEllipse(QPoint(3, 72), 2, 2);
    p.drawEllipse(QPoint(panels::PanelWidth - 4, 72), 2, 2);
    p.setBrush(Qt::NoBrush);
}

// The bounding box of a set of jacks, grown into the recess they sit in.
QRect recessAround(const std::vector<QRect>& jacks) {
    QRect all;
    for (const auto& r : jacks)
        all = all.united(r);
    return all.adjusted(-3, -3, 3, 3);
}

void drawRecess(QPainter& p, const QRect& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(Recess);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(Qt::NoBrush);
}

// Port numbers: odd ones between the LED row and the upper jacks, even ones
// under the lower jacks.
void drawPortNumber(QPainter& p, const QRect& jack, int number, bool upper) {
    const QRect label(jack.left() - 4, upper ? jack.top() - 10 : jack.bottom() + 3, jack.width() + 8, 8);
    text(p, label, Qt::AlignCenter, QString::number(number), 7);
}

struct PortGroup {
    std::vector<QRect> Jacks;
    bool Cages = false;
    QString Caption;
};

// Ports grouped the way their jacks are built: copper blocks of eight, the
// fibre side of the combo ports, the uplink cages.
std::vector<PortGroup> portGroups(const ModelLayout& m) {
    std::vector<PortGroup> groups;
    const int copper = m.HasCombo ? 24 : m.OrdinaryPorts;
    for (int first = 1; first <= copper; first += 8) {
        PortGroup g;
        for (int n = first; n < first + 8; ++n) {
            const PortLayout& port = m.Port(n);
            g.Jacks.push_back(rect(port.Kind == PortKind::Combo ? port.TPicture : port.Picture));
        }
        groups.push_back(g);
    }
    if (m.HasCombo) {
        PortGroup combo{{}, true, "21-24 SFP"};
        for (int n = 21; n <= 24; ++n)
            combo.Jacks.push_back(rect(m.Port(n).Picture));
        groups.push_back(combo);
    }
    PortGroup uplinks{{}, true, QString("%1-%2 10G").arg(m.FirstUplink()).arg(m.PortCount)};
    for (int n = m.FirstUplink(); n <= m.PortCount; ++n)
        uplinks.Jacks.push_back(rect(m.Port(n).Picture));
    groups.push_back(uplinks);
    return groups;
}

void drawPorts(QPainter& p, const ModelLayout& m) {
    for (const auto& g : portGroups(m)) {
        const QRect recess = recessAround(g.Jacks);
        drawRecess(p, recess);
        for (const auto& j : g.Jacks) {
            if (g.Cages)
                drawCage(p, j);
            else
                drawJack(p, j, j.top() < 40);
        }
        if (!g.Caption.isEmpty())
            text(p, QRect(recess.left() - 6, recess.bottom() + 11, recess.width() + 12, 8), Qt::AlignCenter, g.Caption,
                 7, true);
    }
    for (const auto& port : m.Ports) {
        const Box& jack = port.Kind == PortKind::Combo ? port.TPicture : port.Picture;
        drawPortNumber(p, rect(jack), port.Number, port.Number % 2 == 1);
        if (port.Kind == PortKind::Combo)
            drawPortNumber(p, rect(port.Picture), port.Number, port.Number % 2 == 1);
        drawLedHole(p, port.Led);
        if (port.Kind == PortKind::Combo)
            drawLedHole(p, port.TLed);
    }
}

QImage poeButtonPicture() {
    QImage img(panels::PoEButtonSize, panels::PoEButtonSize, QImage::Format_RGB32);
    img.fill(FaceTop);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Rim);
    p.setBrush(QColor(236, 238, 239));
    p.drawRoundedRect(QRectF(0.5, 0.5, 10, 10), 2, 2);
    p.setPen(QPen(Accent, 1.4));
    p.drawLine(QPointF(3, 2.5), QPointF(3, 8.5));
    p.drawArc(QRectF(1.5, 2.5, 6, 3.5), 90 * 16, -180 * 16);
    return img;
}

// Fixed LEDs with their labels: right of them on the 28-port models, under
// them in the LED grid of the 52-port ones. LEDs over a status picture are
// labelled under the picture instead.
void drawFixedLeds(QPainter& p, const ModelLayout& m) {
    const bool below = m.PortCount == 52;
    auto labelBox = [below](const Box& b, int width) {
        return below ? QRect(b.Left + b.Width / 2 - width / 2, b.Top + b.Height + 2, width, 8)
                     : QRect(b.Left + b.Width + 3, b.Top + b.Height / 2 - 4, width, 8);
    };
    const int labelFlags = below ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    for (const auto& f : m.FixedLeds) {
        drawLedHole(p, f.Led);
        if (*f.Label)
            text(p, labelBox(f.Led, 26), labelFlags, f.Label, 7);
    }
    for (const auto& s : m.StatusPictures) {
        const QRect r = rect(s.Picture);
        if (s.Name == "SDCardLink") {
            p.fillRect(r, JackBody);
            p.fillRect(r.adjusted(2, 3, -2, -3), JackMouth);
        } else {
            drawJack(p, r, true);
        }
        text(p, QRect(r.left() - 10, r.bottom() + 3, r.width() + 20, 8), Qt::AlignCenter, s.Label, 7);
    }
    if (m.PoEButton) {
        p.drawImage(rect(*m.PoEButton).topLeft(), poeButtonPicture());
        text(p, labelBox(*m.PoEButton, 30), labelFlags, "MODE", 7);
    }
}

// Brand and model: a column of its own on the 28-port models, the top strip
// on the 52-port ones whose left end holds the LEDs.
void drawNameplate(QPainter& p, const ModelLayout& m) {
    const QString model = QString::fromStdString(m.ModelText);
    const QString power = m.DirectCurrent ? "DC -48V" : "AC 100-240V";
    if (m.PortCount == 28) {
        text(p, QRect(6, 4, 68, 12), Qt::AlignLeft | Qt::AlignVCenter, "TARVOK", 11, true, Accent);
        text(p, QRect(6, 24, 70, 11), Qt::AlignLeft | Qt::AlignVCenter, "KSW-7430", 10, true);
        text(p, QRect(6, 36, 70, 11), Qt::AlignLeft | Qt::AlignVCenter, model.mid(9), 10, true);
        text(p, QRect(6, 52, 70, 9), Qt::AlignLeft | Qt::AlignVCenter, m.HasPoE ? "Gigabit PoE+" : "Gigabit L2+", 7);
        text(p, QRect(8, 68, 70, 9), Qt::AlignLeft | Qt::AlignVCenter, power, 7);
    } else {
        text(p, QRect(6, 2, 400, 10), Qt::AlignLeft | Qt::AlignVCenter,
             "TARVOK  " + model + (m.HasPoE ? "   Gigabit PoE+   " : "   Gigabit L2+   ") + power, 8, true, Accent);
    }
}

QImage panelPicture(const ModelLayout& m) {
    QImage img(panels::PanelWidth, panels::PanelHeight, QImage::Format_RGB32);
    QPainter p(&img);
    drawFace(p);
    drawNameplate(p, m);
    drawFixedLeds(p, m);
    drawPorts(p, m);
    return img;
}

QImage smallPicture(int width, int height, const std::function<void(QPainter&, const QRect&)>& draw) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(JackBody);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, img.rect());
    return img;
}

// A lit port: the jack's mouth glows in the link colour.
QImage linkPicture(const QColor& colour) {
    return smallPicture(panels::LinkPictureWidth, panels::LinkPictureHeight, [&](QPainter& p, const QRect& r) {
        QLinearGradient g(0, 0, 0, r.height());
        g.setColorAt(0, colour.lighter(140));
        g.setColorAt(1, colour.darker(120));
        p.fillRect(r.adjusted(2, 2, -2, -2), g);
    });
}

QImage sdCardPicture() {
    return smallPicture(panels::LinkPictureWidth, panels::LinkPictureHeight, [](QPainter& p, const QRect& r) {
        p.fillRect(r.adjusted(2, 3, -2, -3), QColor(40, 90, 200));
        p.fillRect(QRect(r.left() + 3, r.top() + 4, 6, 2), QColor(230, 200, 80));
    });
}

QImage aboutLogo() {
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    p.setBrush(QColor(236, 240, 244));
    p.drawRect(QRectF(7, 7, 18, 4));
    p.drawRect(QRectF(14, 7, 4, 18));
    p.setBrush(Green);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(7 + i * 7, 26, 4, 2));
    return img;
}

struct Output {
    QDir Pictures;
    std::optional<QDir> Previews;

    bool save(const QImage& img, const QString& name) const {
        const QString path = Pictures.filePath(name);
        if (!img.save(path, "JPG", 95)) {
            std::fprintf(stderr, "panelpictures: cannot write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s %dx%d\n", qPrintable(path), img.width(), img.height());
        if (Previews) {
            const QImage written(path);
            const QString preview = Previews->filePath(QFileInfo(name).completeBaseName() + ".png");
            written.scaled(written.size() * 2).save(preview, "PNG");
        }
        return true;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: panelpictures <output folder> [<preview folder>]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Output out{QDir(QString::fromLocal8Bit(argv[1])), std::nullopt};
    if (argc == 3)
        out.Previews = QDir(QString::fromLocal8Bit(argv[2]));
    if (!out.Pictures.mkpath(".") || (out.Previews && !out.Previews->mkpath("."))) {
        std::fprintf(stderr, "panelpictures: cannot create the output folders\n");
        return 1;
    }
    bool ok = true;
    for (const auto& m : panels::ModelLayouts())
        ok &= out.save(panelPicture(m), QString::fromStdString(m.PanelPicture));
    ok &= out.save(linkPicture(Green), panels::pictures::PortGreen);
    ok &= out.save(linkPicture(Orange), panels::pictures::PortOrange);
    ok &= out.save(linkPicture(QColor(70, 190, 230)), panels::pictures::ConsoleLink);
    ok &= out.save(linkPicture(Green), panels::pictures::MgmtLink);
    ok &= out.save(sdCardPicture(), panels::pictures::SDCardLink);
    ok &= out.save(poeButtonPicture(), panels::pictures::PoEButton);
    ok &= out.save(aboutLogo(), panels::pictures::AboutLogo);
    return ok ? 0 : 1;
}
