#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture, either stretched to the control or at its natural size
// from the top left, and tells of clicks. Sprites draw their pure white as
// transparent; scenery is opaque. One that takes the keyboard focus shows
// the focus mark and takes Return, Enter and Space for a click.
class PictureControl : public QWidget {
    Q_OBJECT

public:
    enum class Fit { Stretched, Natural };
    enum class White { Transparent, Opaque };

    PictureControl(const QString& name, QRect geometry, Fit fit, White white, QWidget* parent);

    void SetPicture(const QImage& picture);

    // What lies beneath the control. With it, a sprite is painted onto it
    // here, and the controls beneath need no repaint when the sprite changes.
    void SetBackdrop(const QImage& backdrop);

    // The picture as this control paints it, at the control's size.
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
    QImage Composed() const;

    Fit fit_;
    White white_;
    QImage source_;   // as handed in, to skip the work when the same picture comes again
    QImage picture_;  // ready to paint
    QImage backdrop_;
    QImage shown_;    // picture_ as painted: scaled once, not at every repaint
};
