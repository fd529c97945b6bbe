#include "support/pdf_text.h"

#include <QMap>
#include <QRegularExpression>
#include <QtEndian>

using namespace Qt::StringLiterals;

PdfText readPdf(const QByteArray &pdf) {
    PdfText read;
    QMap<int, QByteArray> dictionaries, streams;
    static const QRegularExpression object(u"(\\d+) 0 obj\\s"_s);
    for (auto match = object.globalMatch(QString::fromLatin1(pdf)); match.hasNext();) {
        const auto found = match.next();
        const int id = found.captured(1).toInt();
        const qsizetype begin = found.capturedEnd();
        const qsizetype end = pdf.indexOf("endobj", begin);
        const QByteArray body = pdf.mid(begin, end - begin);
        const qsizetype stream = body.indexOf("stream\n");
        dictionaries[id] = stream < 0 ? body : body.left(stream);
        if (stream < 0) continue;
        QByteArray data = body.mid(stream + 7);
        data.truncate(data.lastIndexOf("endstream"));
        if (data.endsWith('\n')) data.chop(1);
        if (dictionaries[id].contains("/FlateDecode")) {
            QByteArray sized(4, '\0');
            qToBigEndian<quint32>(quint32(data.size() * 8 + 1024), sized.data());
            data = qUncompress(sized + data);
        }
        streams[id] = data;
    }
    static const QRegularExpression mediaBox(u"/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"_s);
    QMap<int, QMap<uint, QString>> fonts; // font object -> glyph -> characters
    static const QRegularExpression toUnicode(u"/ToUnicode (\\d+) 0 R"_s);
    static const QRegularExpression hex(u"<([0-9A-Fa-f]+)>"_s);
    const auto characters = [](const QString &digits) {
        QString text;
        for (qsizetype i = 0; i + 4 <= digits.size(); i += 4)
            text += QChar(char16_t(digits.mid(i, 4).toUShort(nullptr, 16)));
        return text;
    };
    for (auto it = dictionaries.cbegin(); it != dictionaries.cend(); ++it) {
        const QString dictionary = QString::fromLatin1(it.value());
        if (dictionary.contains(QRegularExpression(u"/Type /Page\\s"_s))) {
            ++read.pages;
            const auto size = mediaBox.match(dictionary);
            read.pageSizes << QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
        }
        const auto map = toUnicode.match(dictionary);
        if (!map.hasMatch()) continue;
        QMap<uint, QString> &glyphs = fonts[it.key()];
        const QString cmap = QString::fromLatin1(streams.value(map.captured(1).toInt()));
        for (const QString &line : cmap.split(u'\n')) {
            QStringList codes;
            for (auto code = hex.globalMatch(line); code.hasNext();)
                codes << code.next().captured(1);
            if (codes.size() < 3) continue;
            const uint first = codes[0].toUInt(nullptr, 16);
            const uint last = codes[1].toUInt(nullptr, 16);
            if (line.contains(u'[')) { // one target each
                for (uint g = first; g <= last && qsizetype(3 + g - first) <= codes.size(); ++g)
                    glyphs[g] = characters(codes[2 + (g - first)]);
            } else { // consecutive targets
                const QString start = characters(codes[2]);
                for (uint g = first; g <= last; ++g)
                    glyphs[g] =
                        start.left(start.size() - 1) + QChar(char16_t(start.back().unicode() + (g - first)));
            }
        }
    }
    static const QRegularExpression token(
        u"/F(\\d+)\\s+\\S+\\s+Tf|<([0-9A-Fa-f]*)>\\s*Tj|\\bET\\b|/ActualText <> >> BDC|\\bEMC\\b"_s);
    for (const QByteArray &stream : std::as_const(streams)) {
        if (!stream.contains(" Tf")) continue;
        const QMap<uint, QString> *font = nullptr;
        bool hidden = false; // the second pass of a synthesised bold face
        for (auto match = token.globalMatch(QString::fromLatin1(stream)); match.hasNext();) {
            const auto found = match.next();
            const QString all = found.captured(0);
            if (!found.captured(1).isEmpty())
                font = &fonts[found.captured(1).toInt()];
            else if (all == u"ET"_s)
                read.text += u' ';
            else if (all.endsWith(u"BDC"_s))
                hidden = true;
            else if (all == u"EMC"_s)
                hidden = false;
            else if (font && !hidden) {
                const QString digits = found.captured(2);
                for (qsizetype i = 0; i + 4 <= digits.size(); i += 4)
                    read.text += font->value(digits.mid(i, 4).toUInt(nullptr, 16));
            }
        }
    }
    return read;
}
