// A rectangle outline, one pixel wide, with a transparent inside; the pointer passes through it.
#pragma once

#include <QColor>
#include <QWidget>

class ShapeElement final : public QWidget
{
    Q_OBJECT
public:
    ShapeElement(QWidget *parent, double left, double top, double width, double height, QColor border);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_border;
};
