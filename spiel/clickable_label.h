#pragma once

#include <QLabel>

// A label that tells of clicks, for the web link. When it takes the
// keyboard focus it shows the focus mark and takes Return, Enter and Space
// for a click.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
