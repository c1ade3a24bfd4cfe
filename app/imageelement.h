// An image element of the skinned window: a rectangle in twips with an optional picture, which
// takes the pointer itself wherever it lies, picture or not.
#pragma once

#include "app/scaledpicture.h"

#include <QWidget>

class ImageElement final : public QWidget
{
    Q_OBJECT
public:
    ImageElement(QWidget *parent, double left, double top, double width, double height);

    // Drawn at its natural size (the element takes the picture's size) or stretched to the element,
    // at the density of the screen the window is on.
    void setPicture(const ScaledPicture &picture, bool stretch);

    // Screen readers announce the element as a push button of this name, which they can press.
    void announceAsButton(const QString &name);
    bool isButton() const { return m_button; }

    float Width() const { return m_widthTwips; }
    // Returns whether the width in whole pixels changed, so callers can repaint only then.
    bool setWidth(float twips);

Q_SIGNALS:
    void Click();
    void MouseMove();
    // A screen reader pressed the button; this clicks it too, for elements whose clicks are their action.
    void AccessiblePress();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ScaledPicture m_picture;
    bool m_stretch = false;
    bool m_button = false;
    bool m_pressed = false;
    float m_widthTwips;
};
