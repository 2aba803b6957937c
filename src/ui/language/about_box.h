// The about box `TAboutBox`: the program's title drifting in a strip over the current
// background, the credits with the libraries and fonts the game uses and their licences, and
// how often the game has been started.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QTimer>

#include <functional>

#include "language/help_pages.h"
#include "ui/language/messages.h"

namespace tavuri {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // background: the current background picture (its top-left 500 x 300 part is the title
    // picture's ground). launches: the starts so far, this one included. openHelp opens the
    // help window at a page (the link labels).
    AboutBox(MessageLookup message, const QImage& background, int launches,
             std::function<void(HelpCommand)> openHelp, QWidget* parent = nullptr);

    // "View Statistics": the message for n starts.
    static QString LaunchMessage(const MessageLookup& message, int n);
    // Where the message goes (a message box; tests catch it).
    std::function<void(const QString&)> ShowText;

    // One tick of the title strip's timer.
    void ThreadTimerTimer();
    int Counter() const { return counter_; }
    bool Stopped() const { return stopped_; }
    // The part of the title picture the strip shows now.
    QRect SourceRect() const { return source_; }
    const QImage& TitlePicture() const { return title_; }
    QTimer& ThreadTimer() { return timer_; }

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BitBtn2Click();
    void FormClose();

    MessageLookup message_;
    int launches_;
    std::function<void(HelpCommand)> openHelp_;
    QImage title_; // 500 x 300, made at creation, freed at close
    QImage backdrop_;
    QWidget* anim_ = nullptr;
    QTimer timer_;
    int counter_ = 0;
    bool stopped_ = false;
    QRect source_;
};

} // namespace tavuri
