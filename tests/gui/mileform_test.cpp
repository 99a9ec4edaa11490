/*
 * Checks TMileForm, the window that announces a milestone with a picture and a message.
 * PrepareLayout loads the picture, picks a still, animated or empty view and sizes the fixed-size
 * window around it within the work area that AvailableArea returns; Announce shows the window,
 * titled and with its message, without making it modal. The fixture points AvailableArea at
 * m_area, so each test picks the work area before laying out, and it writes pictures or a broken
 * file into a temporary folder. Child widgets are then found by object name to check sizes,
 * positions, which picture label shows and the message's slide.
 */
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gui/mileform.h"

namespace ashtally {
namespace {

class MileFormTest : public ::testing::Test {
protected:
    // The lambda reads m_area each time it is called, so a test may change m_area before
    // PrepareLayout.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // A work area that holds every window these tests make at its own size.
        m_form.AvailableArea = [this] { return m_area; };
    }

    // The size is in the file name, so pictures of different sizes never overwrite each other.
    QString Picture(int width, int height) {
        const QString path = m_dir.filePath(QStringLiteral("p%1x%2.png").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Always the same file name, so each call rewrites one file.
    QString NotAPicture() {
        const QString path = m_dir.filePath(QStringLiteral("broken.png"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is text, not a picture");
        return path;
    }

    // Returns null when no child of that type has the name; the tests dereference the result
    // directly.
    template <class T>
    T* Find(const char* name) {
        return m_form.findChild<T*>(QString::fromLatin1(name));
    }

    QTemporaryDir m_dir;
    QRect m_area{0, 0, 1920, 1080};
    // Declared last, so the form is built after the folder and the work area its callback reads,
    // and destroyed before them.
    TMileForm m_form;
};

TEST_F(MileFormTest, WindowIsSizedAroundThePicture) {
    struct Case {
        int width, height;
        QSize client;
        int left;
    };
    // The third case gives (560 - 101) / 2 = 229.5 for the left edge, kept as 229.
    const std::vector<Case> cases = {
        {800, 300, {960, 622}, 80},
        {100, 50, {560, 372}, 230}, // never narrower than four Close buttons and a margin
        {101, 40, {560, 362}, 229}, // the left edge is truncated
        {400, 400, {560, 722}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        m_form.PrepareLayout(80, Picture(c.width, c.height));
        EXPECT_EQ(m_form.CurrentView(), TMileForm::View::Still);
        // Example for 800 x 300: the client is 800 + 160 = 960 wide and 300 + 322 = 622 high, and
        // the picture's left edge is (960 - 800) / 2 = 80.
        EXPECT_EQ(m_form.size(), c.client);
        // Equal minimum and maximum sizes fix the window at its computed size.
        EXPECT_EQ(m_form.minimumSize(), m_form.maximumSize()); // not resizable
        EXPECT_EQ(m_form.PictureGeometry(), QRect(c.left, 121, c.width, c.height));
        // A 41-pixel strip across the top and a 121-pixel strip at the bottom, while the picture
        // starts at y 121.
        EXPECT_EQ(Find<QWidget>("Panel")->geometry(), QRect(0, 0, c.client.width(), 41));
        EXPECT_EQ(Find<QWidget>("BotPanel")->geometry(),
                  QRect(0, c.client.height() - 121, c.client.width(), 121));
        const QRect message = Find<QLabel>("lblMess")->geometry();
        EXPECT_EQ(message.left(), 20);
        // The message sits 20 pixels in from each side.
        EXPECT_EQ(message.width(), c.client.width() - 40);
        const QRect close = Find<QPushButton>("btnClose")->geometry();
        EXPECT_EQ(close.width(), 120);
        // QRect::right is the last pixel column, so 12 columns remain to the button's right.
        EXPECT_EQ(close.right(), c.client.width() - 13);
        EXPECT_LE(close.bottom(), 120);
    }
}

TEST_F(MileFormTest, AnimatedGifPlaysAtItsOwnSize) {
    // ASHTALLY_SOURCE_DIR gives the source folder, so the GIF is read from the source tree.
    const QString gif = QStringLiteral(ASHTALLY_SOURCE_DIR "/images/assorted/party-confetti.gif");
    // The expected sizes come from the GIF's own dimensions, read without decoding its frames.
    const QSize natural = QImageReader(gif).size();
    ASSERT_FALSE(natural.isEmpty());

    m_form.PrepareLayout(80, gif);
    ASSERT_EQ(m_form.CurrentView(), TMileForm::View::Animated);
    // The same rule as for stills: 160 added to the width but never under 560, and 322 added to
    // the height.
    const QSize client(std::max(560, natural.width() + 160), natural.height() + 322);
    EXPECT_EQ(m_form.size(), client);
    EXPECT_EQ(m_form.PictureGeometry(), QRect((client.width() - natural.width()) / 2, 121,
                                              natural.width(), natural.height()));
    // The animation plays in Image2 through a QMovie while Image1, the still label, is hidden.
    auto* image2 = Find<QLabel>("Image2");
    ASSERT_NE(image2->movie(), nullptr);
    EXPECT_FALSE(image2->isHidden());
    EXPECT_TRUE(Find<QLabel>("Image1")->isHidden());

    // The next announcement's still picture replaces the animation.
    m_form.PrepareLayout(80, Picture(200, 100));
    EXPECT_EQ(m_form.CurrentView(), TMileForm::View::Still);
    EXPECT_EQ(image2->movie(), nullptr);
    EXPECT_TRUE(image2->isHidden());
    EXPECT_FALSE(Find<QLabel>("Image1")->isHidden());
}

TEST_F(MileFormTest, PictureThatDoesNotLoadKeepsTheSizeAndShowsNothing) {
    // When the first picture fails, the window takes a default of 635 x 388; the bottom strip
    // starts at 388 - 121 = 267 and the message is 635 - 40 = 595 wide.
    m_form.PrepareLayout(80, NotAPicture());
    EXPECT_EQ(m_form.CurrentView(), TMileForm::View::None);
    EXPECT_EQ(m_form.size(), QSize(635, 388));
    EXPECT_EQ(Find<QWidget>("BotPanel")->geometry(), QRect(0, 267, 635, 121));
    EXPECT_EQ(Find<QLabel>("lblMess")->width(), 595);

    // A good 800 x 300 picture first sets the size to 960 x 622, which each failing file below
    // then leaves unchanged.
    m_form.PrepareLayout(80, Picture(800, 300));
    for (const QString& file :
         {NotAPicture(), m_dir.filePath(QStringLiteral("missing.gif")), QString()}) {
        SCOPED_TRACE(file.toStdString());
        m_form.PrepareLayout(80, file);
        EXPECT_EQ(m_form.CurrentView(), TMileForm::View::None);
        EXPECT_EQ(m_form.size(), QSize(960, 622));
        // With nothing shown, the picture rectangle is null.
        EXPECT_TRUE(m_form.PictureGeometry().isNull());
        EXPECT_TRUE(Find<QLabel>("Image1")->isHidden());
        EXPECT_TRUE(Find<QLabel>("Image2")->isHidden());
    }
}

TEST_F(MileFormTest, MessageSlidesDownOnePixelEveryFifteenMilliseconds) {
    m_form.PrepareLayout(80, Picture(300, 200));
    auto* message = Find<QLabel>("lblMess");
    // The animation moves lblMess from y = -height down to 0.
    QPropertyAnimation* slide = m_form.MessageAnimation();
    const int height = message->height();
    ASSERT_GT(height, 0);
    EXPECT_EQ(message->y(), -height);
    EXPECT_EQ(slide->state(), QAbstractAnimation::Running);
    // One pixel per 15 ms: a 40-pixel-high message would slide for 600 ms.
    EXPECT_EQ(slide->duration(), height * 15);

    // Pausing first keeps the running animation from moving between setting the time and reading
    // y; 150 ms / 15 ms = 10 pixels down.
    slide->pause();
    slide->setCurrentTime(150);
    EXPECT_EQ(message->y(), -height + 10);
    slide->resume();

    // The full slide time plus 200 ms of slack, after which the message rests at x 20, y 0.
    QTest::qWait(height * 15 + 200);
    EXPECT_EQ(slide->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(message->pos(), QPoint(20, 0));
}

TEST_F(MileFormTest, WindowIsCentredVerticallyInTheWorkArea) {
    // A work area 700 high starting at y 30, so the expected top is 30 + (700 - frame height) / 2
    // with integer division.
    m_area = QRect(0, 30, 1000, 700);
    m_form.PrepareLayout(80, Picture(100, 60));
    EXPECT_EQ(m_form.frameGeometry().top(),
              m_area.top() + (m_area.height() - m_form.frameGeometry().height()) / 2);
}

// A screen of 1920 x 1080 at a scale factor of 2 leaves a work area of about 960 x 540: the
// margins and then the picture give way, and the message and Close stay inside it.
TEST_F(MileFormTest, OnASmallScreenThePictureShrinksAndMessageAndCloseStayInView) {
    struct Case {
        const char* label;
        QRect area;
        QSize picture;
    };
    // The tall and wide pictures force the picture to scale down with its aspect ratio kept; the
    // netbook area starts at y 24, so the frame top must not go above it.
    const std::vector<Case> cases{
        {"scale 2 on 1080p", {0, 0, 960, 510}, {480, 320}},
        {"a tall picture", {0, 0, 960, 510}, {100, 3000}},
        {"a wide picture", {0, 0, 640, 480}, {1600, 300}},
        {"a netbook", {0, 24, 1024, 576}, {480, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_area = c.area;
        m_form.PrepareLayout(80, Picture(c.picture.width(), c.picture.height()));
        ASSERT_EQ(m_form.CurrentView(), TMileForm::View::Still);
        // The frame a window manager adds is not known before the window shows; a guess of it
        // is kept free.
        EXPECT_LE(m_form.height() + 40, c.area.height());
        EXPECT_LE(m_form.width() + 8, c.area.width());
        EXPECT_GE(m_form.frameGeometry().top(), c.area.top());
        const QRect picture = m_form.PictureGeometry();
        // The picture never shrinks below 48 pixels high, and its ratio stays within 0.05 of the
        // file's.
        EXPECT_GE(picture.height(), 48);
        EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(),
                    static_cast<double>(c.picture.width()) / c.picture.height(), 0.05);
        EXPECT_TRUE(m_form.rect().contains(picture));
        const QWidget& bottom = *Find<QWidget>("BotPanel");
        // The bottom strip starts at or below the picture's last row.
        EXPECT_GE(bottom.y(), picture.bottom());
        EXPECT_TRUE(m_form.rect().contains(bottom.geometry()));
        EXPECT_TRUE(bottom.rect().contains(Find<QWidget>("btnClose")->geometry()));
        // Where the message comes to rest when it has slid in.
        const QWidget& message = *Find<QWidget>("lblMess");
        // y 0 is used in place of the current y, which is still changing while the slide runs.
        EXPECT_TRUE(bottom.rect().contains(QRect(QPoint(message.x(), 0), message.size())));
    }
}

TEST_F(MileFormTest, AnnounceShowsModelessAndCloseOnlyHides) {
    m_form.Announce(QStringLiteral("One week"), QStringLiteral("Salt & <b>pepper</b>"),
                    Picture(200, 100));
    // Lets the pending show and layout events run before the window's state is read.
    QApplication::processEvents();
    EXPECT_TRUE(m_form.isVisible());
    EXPECT_FALSE(m_form.isModal());
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("One week"));
    auto* message = Find<QLabel>("lblMess");
    // The message is kept as given and shown as plain text, so the markup appears literally.
    EXPECT_EQ(message->text(), QStringLiteral("Salt & <b>pepper</b>"));
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_EQ(Find<QLabel>("lblTitle")->text(), QStringLiteral("Congratulations!"));
    // Neither minimise nor maximise buttons.
    EXPECT_EQ(m_form.windowFlags() & Qt::WindowMinMaxButtonsHint, Qt::WindowFlags());

    // Shown the first time: centred on its screen.
    const QRect area = m_area;
    // Within 2 pixels of the work area's centre, allowing for integer halving.
    EXPECT_LE((m_form.frameGeometry().center() - area.center()).manhattanLength(), 2);

    // An open window is updated where it stands.
    m_form.move(10, m_form.y());
    m_form.Announce(QStringLiteral("Two weeks"), QStringLiteral("Again"), Picture(800, 300));
    QApplication::processEvents();
    EXPECT_TRUE(m_form.isVisible());
    EXPECT_EQ(m_form.x(), 10);
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Two weeks"));
    // The new 800 x 300 picture resizes it to 960 x 622, as in the sizing cases.
    EXPECT_EQ(m_form.size(), QSize(960, 622));

    // Close hides the window; the next Announce shows it again.
    QTest::mouseClick(Find<QPushButton>("btnClose"), Qt::LeftButton);
    EXPECT_FALSE(m_form.isVisible());

    // An empty picture path still shows the window.
    m_form.Announce(QStringLiteral("Three weeks"), QStringLiteral("Once more"), QString());
    QApplication::processEvents();
    EXPECT_TRUE(m_form.isVisible());
    // close() returns true, so the window accepts being closed, and it keeps the last title.
    EXPECT_TRUE(m_form.close());
    EXPECT_FALSE(m_form.isVisible());
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Three weeks"));
}

} // namespace
} // namespace ashtally
