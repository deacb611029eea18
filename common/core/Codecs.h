#pragma once
// Text, number and sample codecs shared by every subsystem: numbers in the user's
// decimals, tolerant decimal separators, delimited fields, line breaks inside INI values,
// the two-character sample code of signal and orbit files, reading names, scale steps.
//
// Texts are QString throughout. "8-bit" data (signal, orbit, collector files) also passes
// as QString; its writers encode Windows-1252. The sample code uses the characters 34..126
// and 160..250, whose QChar values equal their Windows-1252 bytes.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Numbers as text

// The value with the user's number of decimals and decimal separator (NumberFormat),
// never grouped in thousands.
QString FormataValor(float value);

// Reads a number written with "." or "," as the decimal separator; an empty text is 0.
// Answers std::nullopt when the text is not a number (the caller decides what to show).
std::optional<double> MyStrToFloat(const QString &S);

// Replaces every "." and every "," by the current decimal separator, in place.
void AjustaSeparadorDecimal(QString &S);

// Decimals for showing a value of this magnitude: more than 10 gives 0, more than 1 gives 1,
// anything else 2.
std::uint8_t CasasPorGrandeza(float value);

// ---------------------------------------------------------------------------------------------
// Delimited texts

// Replaces the list by the pieces of text between separators (a separator at the very end
// adds no empty piece; an empty text gives an empty list).
void SeparaTexto(QChar separator, const QString &text, QStringList &list);

// Field N (from 1) of a text whose fields are separated by separator (letter case ignored)
// or by line breaks; empty when there are fewer fields or N < 1. An empty last field does
// not count.
QString PegaCampo(int N, const QString &separator, const QString &text);

// ---------------------------------------------------------------------------------------------
// Line breaks inside INI values

// CRLF, a lone CR and a lone LF each become the three characters "#13".
QString CodificaQuebras(const QString &text);
// Each "#13" becomes one line break ("\n"); everything else is kept.
QString DecodificaQuebras(const QString &text);

// ---------------------------------------------------------------------------------------------
// Sample code: one sample in two characters, relative to the block's full scale a
// (resolution a / 16000). The coded number n = floor(v x 16000 / a + 16000 + 0.01), computed
// in double, is written as two base-184 digits, each digit d as the character d + 34 when
// d < 93, else d + 67.

inline constexpr int SampleCodeMax = 32000;        // n of a sample equal to the full scale
inline constexpr int SampleCodeLimit = 184 * 184;  // numbers 0..33855 have two characters

// Two characters for sample v at full scale a. Samples beyond +-a are taken as +-a and NaN
// as 0. An empty text when a is 0 or not finite.
QString CodificaAmostra(float v, float a);

// Two characters for v at full scale a, or std::nullopt ("no code") when a is 0 or not
// finite, or v is not finite or beyond +-a. Used where clamping would falsify the datum,
// such as once-per-revolution sample indices coded at full scale 16000.
std::optional<QString> encodeSampleStrict(double v, double a);

// The sample of the first two characters of text at full scale a; std::nullopt when the text
// holds fewer than two characters or one of them is outside the code.
std::optional<float> DecodificaAmostra(QStringView text, float a);

// The coded number 0..33855 of the first two characters, or -1 when they are not a code.
int sampleCodeNumber(QStringView text);

// Appends the codes of count samples to out (a block line of a signal file).
// Nothing is appended when a is 0 or not finite.
void encodeSamples(const float *samples, std::size_t count, float a, QString &out);

// Decodes every pair of characters of text into out (replacing its content). False, with
// out holding the samples before it, when the text has an odd length or a character
// outside the code.
bool decodeSamples(QStringView text, float a, std::vector<float> &out);

// ---------------------------------------------------------------------------------------------
// Reading names

// The 13-character stem YYMMDD_hhmmss of a reading's date-time float (rounded to whole
// milliseconds first). Empty for a date-time that is not a date.
QString DataParaNome(double dayTime);
// "DD/MM/YY hh:mm:ss" from a stem made by DataParaNome, by character positions.
QString NomeParaData(const QString &name);

// ---------------------------------------------------------------------------------------------
// Scale steps and other small tests

// The smallest k in 1..26 with Escala[k - 1] > 1.1 x value; 27 when there is none.
int IndiceEscala(float value);
// Escala[k - 1] for k from IndiceEscala, with 27 (and anything beyond) taking the last step.
float escalaStep(int k);

// True when path lies in the folder base or is that folder, compared by whole path
// components ("\" and "/" both separate). An empty base holds nothing.
bool ComecaCom(const QString &path, const QString &base);

// 1 "DOMINGO" .. 7 "SABADO", any letter case, with or without the cedilla and acute accent;
// 0 for anything else.
std::uint8_t DiaDaSemana(const QString &name);

// An "@" at the second character or later, then a "." at least two characters after it that
// is not the last character; blanks and control characters are refused.
bool EmailValido(const QString &address);

std::uint32_t InverteBytes(std::uint32_t value);
std::uint8_t InverteBits(std::uint8_t value);
