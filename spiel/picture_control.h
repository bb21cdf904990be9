#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture with its white transparent, either stretched to the
// control or at its natural size from the top left, and tells of clicks.
class PictureControl : public QWidget {
    Q_OBJECT

public:
    enum class Fit { Stretched, Natural };

    PictureControl(const QString& name, QRect geometry, Fit fit, QWidget* parent);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Fit fit_;
    QImage picture_;  // white already made transparent
};
