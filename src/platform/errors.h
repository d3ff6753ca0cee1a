#pragma once
// Errors raised by the platform layer. An error raised inside an event handler
// ends that handler where it stands; the error box at the event-loop boundary
// shows its message and the program goes on.
#include <QString>
#include <stdexcept>

class EOstralaError : public std::runtime_error {
public:
    explicit EOstralaError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// A typed text that is not a number or a date.
class EConvertError : public EOstralaError { using EOstralaError::EOstralaError; };
// An integer sum that does not fit in 32 bits.
class EIntOverflow : public EOstralaError { using EOstralaError::EOstralaError; };
// A file that cannot be opened, read or written.
class EInOutError : public EOstralaError { using EOstralaError::EOstralaError; };
// An operation the window toolkit refuses (showing a visible window modally...).
class EInvalidOperation : public EOstralaError { using EOstralaError::EOstralaError; };
// A failing database operation.
class EDatabaseError : public EOstralaError { using EOstralaError::EOstralaError; };
