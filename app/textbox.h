// The single-line address box; raises Click when the user clicks into it.
#pragma once

#include <QLineEdit>

class TextBox final : public QLineEdit
{
    Q_OBJECT
public:
    TextBox(QWidget *parent, double left, double top, double width, double height);

Q_SIGNALS:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
