#pragma once
// Line assembly and reply parsing of the collector's answers. Every received chunk,
// from the serial port or the socket, goes through Separa_Comando, which cuts it into
// lines at carriage returns and hands each line to Interpreta_Resposta. A chunk is always
// parsed whole before anyone looks at the flags, so an identification followed by
// temperature and battery lines in the same chunk sets all three.

#include <QByteArray>
#include <QByteArrayView>

class LinkModel;

class ReplyParser
{
public:
    explicit ReplyParser(LinkModel &model) : m(model) {}

    void Separa_Comando(QByteArrayView chunk);
    // Forgets the line being assembled (a new command, a new connection).
    void resetLine();
    // One line, including its carriage return when it had one.
    void Interpreta_Resposta(const QByteArray &line);
    // The four characters of a temperature answer.
    void MostraTemperatura(QByteArrayView digits);

private:
    void countAsAnswer();
    void appendSegment(QByteArrayView seg, int &lastShown);

    LinkModel &m;
    bool m_overlong = false;   // dropping a line longer than any the collector sends
};
