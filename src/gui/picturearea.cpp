/*
 * Shows one picture file in two stacked labels: a still label that carries a pixmap scaled to the
 * area, and an animated label that plays a QMovie. LoadPicture clears both labels, picks the
 * sharper companion file where the screen asks for it, and fills the one label that fits the file.
 * On every resize both fit methods run, and each does nothing unless its own view holds the
 * picture.
 */
#include "gui/picturearea.h"

#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QResizeEvent>

#include <cmath>

#include "gui/picturefiles.h"

namespace ashtally {

namespace {

int RoundHalfEvenInt(double value) {
    // In the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PictureArea"));
    setMinimumSize(64, 48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_image1->setAttribute(Qt::WA_TranslucentBackground);

    // Created after m_image1, so as a sibling it is drawn on top of it; setScaledContents
    // stretches each frame to whatever geometry FitAnimation gives the label.
    m_image2 = new QLabel(this);
    m_image2->setObjectName(QStringLiteral("Image2"));
    m_image2->setScaledContents(true);
    m_image2->setAttribute(Qt::WA_TranslucentBackground);
}

void PictureArea::Clear() {
    if (m_movie != nullptr) {
        m_movie->stop();
        // The movie is detached from the label before it is deleted, so the label holds no pointer
        // to a deleted movie.
        m_image2->setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
    }
    m_image2->clear();
    m_image1->clear();
    m_still = QPixmap();
    m_current = View::None;
}

PictureArea::View PictureArea::LoadPicture(const QString& file) {
    Clear();
    if (file.isEmpty()) {
        return m_current;
    }
    // Stays set even if neither view accepts the file; CurrentFile hides it while the view is
    // None.
    m_file = file;
    // On a sharp screen the picture's sharper companion; either is scaled to the area.
    const QString shown = SharperPicture(file, devicePixelRatioF());

    // A GIF goes to the animated view; every other format, and a GIF the movie reader cannot
    // play, is tried as a still picture.
    QImageReader reader(shown);
    // The read only checks that a first frame decodes; the QMovie then opens the file again by
    // itself.
    if (reader.format() == "gif" && !reader.read().isNull()) {
        auto* movie = new QMovie(shown, QByteArray(), this);
        if (movie->isValid()) {
            m_movie = movie;
            m_movie->setCacheMode(QMovie::CacheAll);
            m_image2->setMovie(m_movie);
            m_movie->start();
            m_current = View::Animated;
            FitAnimation();
            return m_current;
        }
        // A GIF whose movie is invalid falls through and is tried as a still picture.
        delete movie;
    }

    QPixmap still;
    if (still.load(shown)) {
        m_still = still;
        m_current = View::Still;
        FitStill();
    }
    return m_current;
}

QSize PictureArea::AnimationSize() const {
    return m_movie != nullptr ? m_movie->frameRect().size() : QSize();
}

void PictureArea::FitAnimation() {
    if (m_current != View::Animated || m_movie == nullptr) {
        return;
    }
    const QSize natural = AnimationSize();
    if (natural.isEmpty()) {
        return;
    }
    // The largest box of the animation's proportions inside the area, aligned top-left.
    const double ratio = static_cast<double>(natural.width()) / natural.height();
    const int areaWidth = width();
    const int areaHeight = height();
    // For example, a 200×100 animation has a ratio of 2; in a 300×200 area the full-height width
    // would be 400, which is too wide, so the box becomes 300 wide and round(300 / 2) = 150 high.
    const int fullHeightWidth = RoundHalfEvenInt(areaHeight * ratio);
    if (areaWidth < fullHeightWidth) {
        m_image2->setGeometry(0, 0, areaWidth, RoundHalfEvenInt(areaWidth / ratio));
    } else {
        m_image2->setGeometry(0, 0, fullHeightWidth, areaHeight);
    }
}

void PictureArea::FitStill() {
    // The still label covers the whole area even while empty; the alignment set in the constructor
    // keeps a smaller pixmap top-left.
    m_image1->setGeometry(rect());
    if (m_still.isNull()) {
        return;
    }
    const qreal dpr = devicePixelRatioF();
    // Scaled in device pixels and then tagged with the ratio, so the pixmap fills the area at its
    // logical size without blurring on sharp screens.
    QPixmap scaled = m_still.scaled(size() * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    m_image1->setPixmap(scaled);
}

void PictureArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitStill();
    FitAnimation();
}

} // namespace ashtally
