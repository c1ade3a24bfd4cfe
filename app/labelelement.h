// A status label on a transparent background that sizes itself to its caption, its left edge fixed.
#pragma once

#include <QLabel>

class LabelElement final : public QLabel
{
    Q_OBJECT
public:
    LabelElement(QWidget *parent, double left, double top, double width, double height);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);

protected:
    // The label takes the pointer itself, so a press on it starts no window drag.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_left;
};
