// Main: the controls at their designed places and the Resize layout, both
// from the behaviour layer's table (window/MainForm.h); their captions are
// set with the script (MainScript.cpp).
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
#include <initializer_list>

#include "config/NoxConfig.h"
#include "qt/AddressLabel.h"
#include "qt/BgrColour.h"
#include "qt/DimensionBox.h"
#include "qt/Fonts.h"
#include "qt/Main.h"
#include "qt/MarkerReading.h"
#include "qt/NamedControl.h"
#include "qt/QtText.h"
#include "qt/ReadoutBoxFont.h"
#include "qt/RulerBox.h"
#include "qt/Twips.h"
#include "window/MainForm.h"
#include "window/MainTexts.h"

namespace nox::qt {

namespace {

// "MS Sans Serif" is a Windows face; the embedded DejaVu Sans stands in.
QFont SansFont(qreal points, bool bold, bool underline = false)
{
    QFont font(SansFontFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// Box must offer the QLineEdit interface; it is used with QLineEdit itself and with DimensionBox.
// The text passed to the constructor stands only until the first redraw writes a value.
template <typename Box> Box* ReadoutBox(QWidget* parent, const char* name)
{
    auto* box = NamedControl<Box>(name, ToQString(window::kInitialReadout), parent);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = box->palette();
    // The field takes the button colour as its background, so it blends with the form instead of
    // showing the usual white of an edit field.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    return box;
}

QLabel* UnitLabel(QWidget* parent, const char* name)
{
    auto* label = NamedControl<QLabel>(name, parent);
    label->setFont(SansFont(window::kLabelPoints, false));
    return label;
}

QLabel* LinkLabel(QWidget* parent, const char* name, const PlatformSeam& seam, const char* address)
{
    auto* label = NamedControl<AddressLabel>(name, seam, address, parent);
    label->setFont(SansFont(window::kLinkPoints, true, true));
    label->setCursor(Qt::PointingHandCursor);
    QPalette palette = label->palette();
    // This is also where the blinking of Label5 starts: Timer1Tick reads the colour back from the
    // label's palette and derives the next one from it, keeping no state of its own.
    palette.setColor(QPalette::WindowText, ToQColor(window::kBlue));
    label->setPalette(palette);
    return label;
}

}  // namespace

// Asked afresh at each call and never cached, so layout, dragging and the pointer read-out work
// with the scale the seam reports at that moment.
double Main::TwipsPerPixel() const { return seam.TwipsPerPixel(*this); }

// Has to run first in the constructor, since the later steps use these pointers unchecked. No
// signal is connected yet, so the values set here run none of Main's handlers.
void Main::CreateControls()
{
    // The controls are placed by hand in this widget's coordinates, which begin below the menu
    // bar. There is no Qt layout, so LayOut has to move them at each resize.
    auto* client = new QWidget(this);
    setCentralWidget(client);

    constexpr std::array<const char*, 3> optionNames{"Option1_0", "Option1_1", "Option1_2"};
    // The index is the script's number: Load checks Option1[script], and SelectedScript maps the
    // buttons back in the same order.
    for (std::size_t i = 0; i < Option1.size(); ++i)
        Option1[i] = NamedControl<QRadioButton>(optionNames[i], client);
    // Sibling radio buttons exclude each other, so from here on one is checked. With none checked
    // SelectedScript would answer with the third script.
    Option1[0]->setChecked(true);

    tbDim0 = ReadoutBox<QLineEdit>(client, "tbDim0");
    tbDim0->setReadOnly(true);
    tbDim0->setFrame(false);
    Label2 = UnitLabel(client, "Label2");
    Label4 = UnitLabel(client, "Label4");
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tbDim = ReadoutBox<DimensionBox>(client, "tbDim");
    Label1 = UnitLabel(client, "Label1");
    Label5 = LinkLabel(client, "Label5", seam, config::AuthorPageAddress);
    Label5->setAlignment(Qt::AlignCenter);
    Label6 = LinkLabel(client, "Label6", seam, config::FontPageAddress);
    tbDim1 = ReadoutBox<QLineEdit>(client, "tbDim1");
    tbDim1->setReadOnly(true);
    tbDim1->setFrame(false);
    Label3 = UnitLabel(client, "Label3");

    ptBox = NamedControl<RulerBox>("ptBox", client);
    // Clicking the view or the scroll bar takes the focus, so that leaving the
    // dimension box confirms it there as well.
    ptBox->setFocusPolicy(Qt::ClickFocus);

    HScroll = NamedControl<QScrollBar>("HScroll", Qt::Horizontal, client);
    HScroll->setRange(0, window::kHScrollMax);
    HScroll->setPageStep(window::kHScrollPageStep);
    HScroll->setFocusPolicy(Qt::ClickFocus);

    Timer = NamedControl<QTimer>("Timer", this);
    Timer->setInterval(window::kDragIntervalMs);  // as designed; the load sets the idle interval
    // Ticks are delivered by the event loop, so none is handled while the controls are still being
    // set up.
    Timer->start();
    Timer1 = NamedControl<QTimer>("Timer1", this);
    Timer1->setInterval(window::kBlinkIntervalMs);
    Timer1->start();
}

void Main::CreateStatusBar()
{
    QStatusBar* STT = statusBar();
    STT->setObjectName(QStringLiteral("STT"));
    sttPanel1 = new MarkerReading(STT);
    sttPanel2 = NamedControl<QLabel>("STTPanel2", ToQString(window::kInitialPointerReadout), STT);
    // Its own font, set whole, so that a store notice drawn in the status
    // bar's font (see ShowStoreNotices) leaves it as it is.
    QFont pointerFont = STT->font();
    // Writing the same value back still marks it as set on this font. Qt passes a parent's font on
    // only for attributes that are not marked so.
    pointerFont.setFamily(pointerFont.family());
    pointerFont.setPointSizeF(pointerFont.pointSizeF());
    sttPanel2->setFont(pointerFont);
    sttPanel2->setMinimumWidth(
        window::TwipsToWholePixels(window::kPointerPanelMinWidthTwips, TwipsPerPixel()));
    // A temporary message hides the widgets added this way, so the marker reading gives way to a
    // store notice, while the permanent panel on the right stays visible.
    STT->addWidget(sttPanel1, 1);
    STT->addPermanentWidget(sttPanel2);
}

// Runs once, after the menu and the status bar exist, because both heights enter here. The
// captions come later, so CaptionForScript calls FitOptions again.
void Main::PlaceAtDesign()
{
    const double tpp = TwipsPerPixel();
    const window::MainPlaces& places = window::kDesignedPlaces;
    FitOptions();
    tbDim0->setGeometry(ToQRect(places.tbDim0, tpp));
    Label2->setGeometry(ToQRect(places.label2, tpp));
    Label4->setGeometry(ToQRect(places.label4, tpp));
    tbDim->setGeometry(ToQRect(places.tbDim, tpp));
    Label1->setGeometry(ToQRect(places.label1, tpp));
    Label5->setGeometry(ToQRect(places.label5, tpp));
    Label6->setGeometry(ToQRect(places.label6, tpp));
    tbDim1->setGeometry(ToQRect(places.tbDim1, tpp));
    Label3->setGeometry(ToQRect(places.label3, tpp));
    // Uses the widths set just above, so it must follow them. All three boxes share one font,
    // chosen for the narrower read-only box: widths of 90 and 100 pixels give the font for 90.
    const QFont boxFont = ReadoutBoxFont(std::min(tbDim0->width(), tbDim1->width()));
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{tbDim0, tbDim, tbDim1})
        box->setFont(boxFont);
    ptBox->setGeometry(ToQRect(places.ptBox, tpp));
    ptBox->SetTwipsPerPixel(tpp);
    HScroll->setGeometry(ToQRect(places.hScroll, tpp));
    statusBar()->setFixedHeight(window::TwipsToWholePixels(window::kStatusBarHeightTwips, tpp));

    const int clientWidth = window::TwipsToWholePixels(window::kClientWidthTwips, tpp);
    const int clientHeight = window::TwipsToWholePixels(window::kClientHeightTwips, tpp);
    // The menu bar lies inside the window's own height, so it is added: 400 pixels of client and
    // 22 of menu make 422.
    resize(clientWidth, menuBar()->sizeHint().height() + clientHeight);
    // Needs the new size, so it follows resize. On an available area of 1920 by 1040 at the
    // origin, a window of 800 by 600 goes to 959 - 399 = 560 and 519 - 299 = 220.
    move(screen()->availableGeometry().center() - rect().center());
}

// An option at its designed place, as wide as its caption needs.
void Main::FitOptions()
{
    // The width comes from sizeHint, which depends on the caption, so this must be called again
    // after each change of the texts.
    const double tpp = TwipsPerPixel();
    for (std::size_t i = 0; i < Option1.size(); ++i)
        Option1[i]->setGeometry(
            ToQRect(window::FittedOptionPlace(i, Option1[i]->sizeHint().width(), tpp)));
}

void Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    LayOut();
}

// Only the window's width matters here. The options, tbDim0 and Label2 keep their designed places,
// and the view origin is not touched.
void Main::LayOut()
{
    const double tpp = TwipsPerPixel();
    // The layout table works in twips: at 15 twips per pixel a window 800 pixels wide is passed as
    // 12000.
    const window::ResizedPlaces places = window::ResizeLayout(width() * tpp, view.twipsPerMm);
    ptBox->setGeometry(ToQRect(places.ptBox, tpp));
    HScroll->setGeometry(ToQRect(places.hScroll, tpp));
    Label4->setGeometry(ToQRect(places.label4, tpp));
    tbDim->setGeometry(ToQRect(places.tbDim, tpp));
    Label1->setGeometry(ToQRect(places.label1, tpp));
    Label5->setGeometry(ToQRect(places.label5, tpp));
    Label6->setGeometry(ToQRect(places.label6, tpp));
    Label3->setGeometry(ToQRect(places.label3, tpp));
    tbDim1->setGeometry(ToQRect(places.tbDim1, tpp));
    // Comes last because the drawing depends on the width ptBox has just been given.
    Ruler();
}

}  // namespace nox::qt
