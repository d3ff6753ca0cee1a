#pragma once
// The default error box: an error raised inside an event handler ends that
// handler where it stands and is shown in an error message box; the program
// goes on. No exception may cross Qt's event loop, so every handler connected
// to a signal goes through Guarded(), and the application object catches
// whatever escapes an event.
#include <QApplication>
#include <exception>
#include <utility>

class QWidget;

// Shows the error of the exception in flight, or of e.
void ShowError(const std::exception &e, QWidget *parent = nullptr);
void ShowUnknownError(QWidget *parent = nullptr);

// Runs f, showing any error raised. Returns false when f raised.
template <class F>
bool RunGuarded(F &&f, QWidget *parent = nullptr)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception &e) {
        ShowError(e, parent);
    } catch (...) {
        ShowUnknownError(parent);
    }
    return false;
}

// Wraps a handler so that it can be connected to a signal.
template <class F>
auto Guarded(F f, QWidget *parent = nullptr)
{
    return [f = std::move(f), parent](auto &&...args) {
        RunGuarded([&] { f(std::forward<decltype(args)>(args)...); }, parent);
    };
}

// The application object of the program and of the tests.
class OstralaApplication : public QApplication {
public:
    OstralaApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
