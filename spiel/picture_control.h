#pragma once

#include "color_key.h"

#include <QImage>
#include <QWidget>

#include <vector>

class OwnPicture;

// Shows a picture, either stretched to the control or at its natural size
// from the top left, and tells of clicks. Sprites draw their pure white as
// transparent; scenery is opaque. On a screen above 1× the game's own
// pictures are painted from their 2× drawings, never from 1× scaled up.
// One that takes the keyboard focus shows the focus mark and takes Return,
// Enter and Space for a click.
class PictureControl : public QWidget {
    Q_OBJECT

public:
    enum class Fit { Stretched, Natural };

    PictureControl(const QString& name, QRect geometry, Fit fit, WhiteKey white, QWidget* parent);

    // own: the game's own picture of this kind. Where picture is exactly
    // its 1× picture, a screen above 1× shows own's 2× drawing instead.
    void SetPicture(const QImage& picture, OwnPicture* own = nullptr);
    // One of the game's own pictures, decoded at the density the screen needs.
    void SetPicture(OwnPicture& own);

    // What lies beneath the control. With it, a sprite is painted onto it
    // here, and the controls beneath need no repaint when the sprite changes.
    void SetBackdrop(std::vector<PictureControl*> scenery);

    // The picture as this control paints it, at the control's size and
    // the screen's device pixel ratio.
    const QImage& AsPainted();
    const QImage& Picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize PixelSize(qreal ratio) const;
    const QImage& PictureAt(qreal ratio);
    QImage Backdrop(qreal ratio) const;
    QImage Composed(qreal ratio);

    Fit fit_;
    WhiteKey white_;
    OwnPicture* own_ = nullptr;  // owned by the window
    QImage source_;   // as handed in, to skip the work when the same picture comes again
    QImage picture_;  // ready to paint at 1×
    std::vector<PictureControl*> scenery_;
    QImage backdrop_;  // the scenery beneath, at the ratio last painted
    QImage shown_;    // as painted: scaled once, not at every repaint
};
