#pragma once

#include <QByteArray>
#include <QImage>
#include <stdexcept>

namespace platform {

// A JPEG picture kept in its compressed form and decoded with libjpeg when first needed.
class TJPEGImage {
public:
    // Raised for a stream libjpeg cannot decode, with libjpeg's own message, and for one refused
    // before or while decoding (empty, too large, too many scans), with a message of ours.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit TJPEGImage(QByteArray data);

    const QByteArray &Data() const { return data; }

    // The picture decoded onto a white bitmap of its natural size. Throws Error for a corrupt or
    // truncated stream; libjpeg never gets to end the process.
    const QImage &Bitmap() const;

    // Decodes a whole JPEG stream; throws Error.
    static QImage Decode(const QByteArray &data);

private:
    QByteArray data;
    mutable QImage bitmap; // decoded on first use
};

} // namespace platform
