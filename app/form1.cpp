#include "app/form1.h"

#include "app/accessibleelements.h"
#include "app/messages_window.h"
#include "app/twips.h"
#include "assets/programicon.h"
#include "disk/videofile.h"
#include "resolve/videoservice.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QScreen>

namespace {

// The id of the sample video that the stand-in service ships, so the example works out of the box.
const QString exampleVideoId = QStringLiteral("vantrelDemo");

// The fill's width in twips once a transfer has ended, whichever way.
constexpr float finishedFillTwips = 1;

// A pointer has one picture for every screen: the sharper one when any screen is scaled. Its hot
// spot, the fingertip, is in device-independent pixels, except on X11, where Qt 6.4 reads it in the
// picture's own pixels.
QCursor handCursor()
{
    const ScaledPicture hand(QStringLiteral(":/vantrel/hand.png"));
    const QPixmap &picture = hand.forRatio(qApp->devicePixelRatio());
    const int scale = QGuiApplication::platformName() == u"xcb" ? qRound(picture.devicePixelRatio()) : 1;
    return QCursor(picture, 12 * scale, 1 * scale);
}

QFont tahoma(double points)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

Form1::Form1(Form1Options options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), wb(*options.network),
      Inet1(*options.network, options.service, [this] { return VideoID; }), m_options(std::move(options)),
      m_savePolicy(downloadFolder()), m_skin(QStringLiteral(":/vantrel/skin.jpg")),
      m_taskbarProgress(m_options.hooks.taskbar)
{
    installAccessibleElements();
    setWindowTitle(messages::windowCaption());
    setAcceptDrops(true);
    setWindowIcon(programIcon());
    setFixedSize(twipsToPixels(6960), twipsToPixels(5280));
    setMouseTracking(true);
    // The skin covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    wb.setTimeout(m_options.timeout);
    Inet1.setTimeout(m_options.timeout);
    Inet1.setConnections(m_options.connections);
    createElements();
    nameElementsForScreenReaders();
    connectHandlers();
    txtURL->setFocus();
}

Form1::~Form1() = default;

void Form1::paintEvent(QPaintEvent *)
{
    const QPixmap &skin = m_skin.forRatio(devicePixelRatio());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, skin.devicePixelRatio() != devicePixelRatio());
    painter.drawPixmap(0, 0, skin);
}

QString Form1::downloadFolder() const
{
    return Disk::downloadFolder(m_options.programFolder);
}

// Elements are made from the bottom-most up, so each lies over the ones before it.
void Form1::createElements()
{
    imgDown1 = new ImageElement(this, 2850, 2070, 1035, 885);

    imgDown2 = new ImageElement(this, 2760, 1930, 1170, 1125);
    imgDown2->setPicture(ScaledPicture(QStringLiteral(":/vantrel/hover.jpg")), false);
    imgDown2->setToolTip(messages::downloadNowTip());
    imgDown2->hide();

    imgPB = new ImageElement(this, 720, 3330, 15, 255);
    imgPB->setPicture(ScaledPicture(QStringLiteral(":/vantrel/fill.jpg")), true);
    imgPB->hide();

    Shape1 = new ShapeElement(this, 690, 3330, 5535, 285, Qt::black);
    Shape1->hide();

    Label1 = new LabelElement(this, 2580, 3360, 1515, 210);
    Label1->setFont(tahoma(9));
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Label1->setCaption(messages::analysing());
    Label1->hide();

    imgDownload = new ImageElement(this, 180, 330, 195, 195);
    imgDownload->setToolTip(messages::downloadFromAddressTip());
    imgExit = new ImageElement(this, 510, 330, 195, 195);
    imgExit->setToolTip(messages::exitTip());
    imgMini = new ImageElement(this, 6480, 60, 195, 195);
    imgEnd = new ImageElement(this, 6720, 30, 195, 195);
    for (ImageElement *hotSpot : {imgDownload, imgExit, imgMini, imgEnd})
        hotSpot->setCursor(handCursor());

    txtURL = new TextBox(this, 690, 1500, 5535, 345);
    QFont addressFont = tahoma(10.5);
    // Fully hinted, the bold letters get whole-pixel advances and stand evenly apart; with lighter
    // hinting the emboldened letters of an address run into each other.
    addressFont.setHintingPreference(QFont::PreferFullHinting);
    txtURL->setFont(addressFont);
    txtURL->setText(Resolve::VideoService::watchAddress(m_options.service, exampleVideoId));
    txtURL->installEventFilter(this);
}

// Only what assistive technology reads; nothing on the screen changes.
void Form1::nameElementsForScreenReaders()
{
    for (ImageElement *download : {imgDown2, imgDown1, imgDownload})
        download->announceAsButton(messages::downloadButtonName());
    imgExit->announceAsButton(messages::closeButtonName());
    imgEnd->announceAsButton(messages::closeButtonName());
    imgMini->announceAsButton(messages::minimiseButtonName());
    txtURL->setAccessibleName(messages::addressBoxName());
    setAccessibleName(messages::windowCaption());
}

void Form1::connectHandlers()
{
    connect(imgDown2, &ImageElement::Click, this, &Form1::imgDown2_Click);
    connect(imgDownload, &ImageElement::Click, this, &Form1::imgDown2_Click);
    // Enter or Return in the address box does what the Download button does.
    connect(txtURL, &QLineEdit::returnPressed, this, &Form1::imgDown2_Click);
    connect(&wb, &WebBrowser::DocumentComplete, this, &Form1::wb_DocumentComplete);
    connect(&Inet1, &Inet::StateChanged, this, &Form1::Inet1_StateChanged);
    connect(&Inet1, &Inet::progress, this,
            [this](qint64 received, qint64 total) { m_taskbarProgress.received(received, total); });
    connect(&Inet1, &Inet::progress, this, &Form1::showProgressCaption);
    connect(imgDown1, &ImageElement::MouseMove, this, &Form1::imgDown1_MouseMove);
    // The pointer clicks the painted Download button through its hover picture, which covers it; a
    // screen reader presses the button itself, so its press is the Download action too.
    connect(imgDown1, &ImageElement::AccessiblePress, this, &Form1::imgDown2_Click);
    connect(imgMini, &ImageElement::Click, this, &Form1::imgMini_Click);
    connect(imgExit, &ImageElement::Click, this, &QWidget::close);
    connect(imgEnd, &ImageElement::Click, this, &QWidget::close);
    connect(txtURL, &TextBox::Click, this, &Form1::txtURL_Click);
}

void Form1::enterAnalysingState()
{
    imgDown1->setEnabled(false);
    imgDown2->setEnabled(false);
    txtURL->setEnabled(false);
    Label1->setCaption(messages::analysing());
    Label1->show();
}

void Form1::enterDownloadingState()
{
    m_taskbarProgress.start();
    Shape1->show();
    imgPB->show();
    Label1->setCaption(messages::downloading());
    Label1->show();
}

void Form1::enableInputs()
{
    imgDown1->setEnabled(true);
    imgDown2->setEnabled(true);
    txtURL->setEnabled(true);
}

// However the transfer ended, the next one starts with an empty fill.
void Form1::enterIdleState()
{
    m_taskbarProgress.end();
    setWindowTitle(messages::windowCaption());
    enableInputs();
    Shape1->hide();
    // Narrowed while still shown, so that it does not come back at its old width for a moment.
    imgPB->setWidth(finishedFillTwips);
    imgPB->hide();
    Label1->hide();
}

void Form1::warn(const QString &message)
{
    m_options.hooks.messageBox(message, MessageBoxStyle::Ok, messages::warningTitle());
}
