#pragma once
// Fixed text field of capacity N: one length byte, then N bytes of ANSI text.
// The bytes after the length are not part of the text and are left alone when
// the field is emptied or shortened; they travel through the match files as
// memory holds them.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

#include "platform/ansi.h"

template <int N>
struct FixedText {
    static_assert(N > 0 && N < 256);
    uint8_t len = 0;
    char data[N] = {};

    static constexpr int capacity = N;

    // The text's bytes (the first len of them; a length byte above the capacity
    // read from a file counts as the capacity).
    int length() const { return len > N ? N : len; }
    QByteArray bytes() const { return QByteArray(data, length()); }
    QString text() const { return Ansi::decode(data, length()); }
    bool isEmpty() const { return len == 0; }

    // Stores a window's text: converted to ANSI, cut to the first N characters.
    void set(const QString &text) { setBytes(Ansi::encode(text.left(N))); }
    void setBytes(const QByteArray &b)
    {
        const int n = b.size() > N ? N : int(b.size());
        std::memcpy(data, b.constData(), size_t(n));
        len = uint8_t(n);
    }
    // Copies another field, keeping min(length, N) characters.
    template <int M>
    void assign(const FixedText<M> &other) { setBytes(other.bytes()); }
    void clear() { len = 0; }

    FixedText &operator=(const QString &text) { set(text); return *this; }

    // Exact, byte by byte and case-sensitive.
    template <int M>
    bool operator==(const FixedText<M> &o) const
    {
        return length() == o.length() && std::memcmp(data, o.data, size_t(length())) == 0;
    }
    bool equals(const QString &text) const { return bytes() == Ansi::encode(text); }
};

// Unsigned byte order; a text that begins another is the lower; empty is lowest.
template <int N, int M>
int compareBytes(const FixedText<N> &a, const FixedText<M> &b)
{
    const int la = a.length(), lb = b.length();
    const int n = la < lb ? la : lb;
    const int c = std::memcmp(a.data, b.data, size_t(n));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return la == lb ? 0 : (la < lb ? -1 : 1);
}
