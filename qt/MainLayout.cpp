// Main: the controls at their designed twip places, and the layout that
// follows the window's width.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "NoxConfig.h"
#include "fonts/Fonts.h"
#include "qt/BgrColour.h"
#include "qt/Main.h"
#include "qt/MarkerReading.h"
#include "qt/ReadoutBoxFont.h"
#include "qt/RulerBox.h"
#include "qt/Twips.h"

namespace nox {

namespace {

// The client area as designed; the status bar takes its bottom strip.
constexpr double kClientWidthTwips = 14295;
constexpr double kClientHeightTwips = 7740;
constexpr double kStatusBarHeightTwips = 330;
constexpr double kReadoutPanelMinWidthTwips = 2000;

constexpr std::array<TwipsRect, 3> kOption1Places{{
    {1600, 315, 1170, 225},
    {3000, 315, 1170, 225},
    {4400, 315, 1170, 225},
}};
constexpr TwipsRect kTbDim0Place{105, 250, 697, 300};
constexpr TwipsRect kLabel2Place{840, 255, 480, 300};
constexpr TwipsRect kLabel4Place{5565, 255, 795, 300};
constexpr TwipsRect kTbDimPlace{6405, 225, 795, 330};
constexpr TwipsRect kLabel1Place{7245, 250, 795, 300};
constexpr TwipsRect kLabel5Place{8190, 270, 3000, 300};
constexpr TwipsRect kLabel6Place{11655, 270, 1425, 300};
constexpr TwipsRect kTbDim1Place{13125, 250, 697, 300};
constexpr TwipsRect kLabel3Place{13860, 250, 375, 300};
constexpr TwipsRect kPtBoxPlace{100, 630, 14000, 6135};
constexpr TwipsRect kHScrollPlace{100, 6930, 14010, 330};

// The Resize layout, in twips of the window's width F.
constexpr double kViewSideTwips = 300;     // F less this, cut to a multiple of 2 mm
constexpr double kDimLeftOfCentreTwips = 700;
constexpr double kInputCaptionGapTwips = 50;
constexpr double kLinkLeftOfCentreTwips = 500;
constexpr double kFontLinkLeftOfCentreTwips = 200;
constexpr double kRightReadoutMarginTwips = 100;

constexpr int kScrollMax = 15000;  // one step a millimetre
constexpr int kBlinkIntervalMs = 1000;

// "MS Sans Serif" is a Windows face; the embedded DejaVu Sans stands in.
constexpr qreal kLabelPoints = 9.75;
constexpr qreal kLinkPoints = 8.25;

QFont SansFont(qreal points, bool bold, bool underline = false)
{
    QFont font(SansFontFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QLineEdit* ReadoutBox(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    return box;
}

QLabel* UnitLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(SansFont(kLabelPoints, false));
    return label;
}

QLabel* LinkLabel(QWidget* parent, const QString& name, const QString& text,
                  const QString& accessibleName)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(accessibleName);
    label->setFont(SansFont(kLinkPoints, true, true));
    label->setCursor(Qt::PointingHandCursor);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(window::kBlue));
    label->setPalette(palette);
    return label;
}

}  // namespace

double Main::TwipsPerPixel() const { return seam.TwipsPerPixel(*this); }

void Main::CreateControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);

    const std::array<QString, 3> optionNames{QStringLiteral("No accents"),
                                             QStringLiteral("Unicode font"),
                                             QStringLiteral("TCVN3 font")};
    const std::array<QString, 3> optionTexts{QStringLiteral("Khong dau"),
                                             QStringLiteral("Font Uni"),
                                             QStringLiteral("Font TCVN")};
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new QRadioButton(optionTexts[i], client);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setAccessibleName(optionNames[i]);
    }
    Option1[0]->setChecked(true);

    tbDim0 = ReadoutBox(client, QStringLiteral("tbDim0"), QStringLiteral("Left end of the view in cm"));
    tbDim0->setReadOnly(true);
    tbDim0->setFrame(false);
    Label2 = UnitLabel(client, QStringLiteral("Label2"), QStringLiteral("cm"));
    Label4 = UnitLabel(client, QStringLiteral("Label4"), QStringLiteral("Input:"));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tbDim = ReadoutBox(client, QStringLiteral("tbDim"), QStringLiteral("Dimension in cm"));
    Label1 = UnitLabel(client, QStringLiteral("Label1"), QStringLiteral("cm"));
    Label5 = LinkLabel(client, QStringLiteral("Label5"),
                       QStringLiteral("Goto ") + QString::fromUtf8(config::AuthorPageAddress),
                       QStringLiteral("Author's web site"));
    Label5->setAlignment(Qt::AlignCenter);
    Label6 = LinkLabel(client, QStringLiteral("Label6"), QStringLiteral("Download Font"),
                       QStringLiteral("TCVN3 font download page"));
    tbDim1 = ReadoutBox(client, QStringLiteral("tbDim1"), QStringLiteral("Right end of the view in cm"));
    tbDim1->setReadOnly(true);
    tbDim1->setFrame(false);
    Label3 = UnitLabel(client, QStringLiteral("Label3"), QStringLiteral("cm"));

    ptBox = new RulerBox(client);
    ptBox->setObjectName(QStringLiteral("ptBox"));
    ptBox->setAccessibleName(QStringLiteral("Ruler view"));
    // Clicking the view or the scroll bar takes the focus, so that leaving the
    // dimension box confirms it there as well.
    ptBox->setFocusPolicy(Qt::ClickFocus);

    HScroll = new QScrollBar(Qt::Horizontal, client);
    HScroll->setObjectName(QStringLiteral("HScroll"));
    HScroll->setAccessibleName(QStringLiteral("Position over 0 to 15 m"));
    HScroll->setRange(0, kScrollMax);
    HScroll->setFocusPolicy(Qt::ClickFocus);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(kDragIntervalMs);  // as designed; the load sets the idle interval
    Timer->start();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kBlinkIntervalMs);
    Timer1->start();
}

void Main::CreateStatusBar()
{
    QStatusBar* STT = statusBar();
    STT->setObjectName(QStringLiteral("STT"));
    sttPanel1 = new MarkerReading(STT);
    sttPanel2 = new QLabel(QStringLiteral("Informations"), STT);
    sttPanel2->setObjectName(QStringLiteral("STTPanel2"));
    sttPanel2->setAccessibleName(QStringLiteral("Position under the pointer"));
    sttPanel2->setMinimumWidth(TwipsToWholePixels(kReadoutPanelMinWidthTwips, TwipsPerPixel()));
    STT->addWidget(sttPanel1, 1);
    STT->addPermanentWidget(sttPanel2);
}

void Main::PlaceAtDesign()
{
    const double tpp = TwipsPerPixel();
    for (std::size_t i = 0; i < Option1.size(); ++i)
        Option1[i]->setGeometry(ToPixelRect(kOption1Places[i], tpp));
    FitOptions();
    tbDim0->setGeometry(ToPixelRect(kTbDim0Place, tpp));
    Label2->setGeometry(ToPixelRect(kLabel2Place, tpp));
    Label4->setGeometry(ToPixelRect(kLabel4Place, tpp));
    tbDim->setGeometry(ToPixelRect(kTbDimPlace, tpp));
    Label1->setGeometry(ToPixelRect(kLabel1Place, tpp));
    Label5->setGeometry(ToPixelRect(kLabel5Place, tpp));
    Label6->setGeometry(ToPixelRect(kLabel6Place, tpp));
    tbDim1->setGeometry(ToPixelRect(kTbDim1Place, tpp));
    Label3->setGeometry(ToPixelRect(kLabel3Place, tpp));
    const QFont boxFont = ReadoutBoxFont(std::min(tbDim0->width(), tbDim1->width()));
    for (QLineEdit* box : {tbDim0, tbDim, tbDim1})
        box->setFont(boxFont);
    ptBox->setGeometry(ToPixelRect(kPtBoxPlace, tpp));
    ptBox->SetTwipsPerPixel(tpp);
    HScroll->setGeometry(ToPixelRect(kHScrollPlace, tpp));
    statusBar()->setFixedHeight(TwipsToWholePixels(kStatusBarHeightTwips, tpp));

    const int clientWidth = TwipsToWholePixels(kClientWidthTwips, tpp);
    const int clientHeight = TwipsToWholePixels(kClientHeightTwips, tpp);
    resize(clientWidth, menuBar()->sizeHint().height() + clientHeight);
    move(screen()->availableGeometry().center() - rect().center());
}

// The sans face that stands in for the designed one is wider: an option grows
// to show its whole caption, into the gap before the next one.
void Main::FitOptions()
{
    const double tpp = TwipsPerPixel();
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        const int designed = TwipsToWholePixels(kOption1Places[i].width, tpp);
        Option1[i]->resize(std::max(designed, Option1[i]->sizeHint().width()), Option1[i]->height());
    }
}

void Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    LayOut();
}

void Main::LayOut()
{
    const double tpp = TwipsPerPixel();
    const double F = width() * tpp;
    const int twoMm = std::int16_t(2 * view.twipsPerMm);
    const double viewWidth = twoMm * (static_cast<long long>(std::nearbyint(F - kViewSideTwips)) / twoMm);
    const int viewPixels = std::max(0, TwipsToWholePixels(viewWidth, tpp));
    ptBox->resize(viewPixels, ptBox->height());
    HScroll->resize(viewPixels, HScroll->height());

    const auto moveLeft = [tpp](QWidget* control, double leftTwips) {
        control->move(TwipsToWholePixels(leftTwips, tpp), control->y());
    };
    const double dimWidth = kTbDimPlace.width;
    const double unitWidth = kLabel1Place.width;
    moveLeft(tbDim, F / 2 - kDimLeftOfCentreTwips);
    moveLeft(Label1, F / 2 + dimWidth - kDimLeftOfCentreTwips);
    moveLeft(Label4, F / 2 - kDimLeftOfCentreTwips - kLabel4Place.width - kInputCaptionGapTwips);
    moveLeft(Label5, F / 2 + dimWidth + unitWidth - kLinkLeftOfCentreTwips);
    moveLeft(Label6, F / 2 + dimWidth + unitWidth + kLabel5Place.width - kFontLinkLeftOfCentreTwips);
    moveLeft(tbDim1, F - kRightReadoutMarginTwips - kTbDim1Place.width);
    moveLeft(Label3, F - kRightReadoutMarginTwips - kTbDim1Place.width - kLabel3Place.width);
    Ruler();
}

}  // namespace nox
