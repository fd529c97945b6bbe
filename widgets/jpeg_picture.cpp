#include "widgets/jpeg_picture.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPixmap>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared first

#include <jpeglib.h>

namespace {

// libjpeg's own error handler ends the process; this one jumps back to the decoder instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf back;
};

void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->back, 1);
}

void stayQuiet(j_common_ptr) {}

// Kept apart from decodeJpeg so that no object with a destructor lives in the frame that
// longjmp returns to, and nothing this frame changes after setjmp is read after the jump.
bool decodeInto(jpeg_decompress_struct *info, ErrorManager *errors, const unsigned char *data,
                unsigned long size, QImage *image) {
    info->err = jpeg_std_error(&errors->base);
    errors->base.error_exit = jumpBack;
    errors->base.output_message = stayQuiet;
    if (setjmp(errors->back)) {
        jpeg_destroy_decompress(info);
        return false;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, size);
    jpeg_read_header(info, TRUE);
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    *image = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                    QImage::Format_RGB888);
    if (image->isNull() || info->output_components != 3) {
        jpeg_destroy_decompress(info);
        return false;
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info->output_scanline));
        if (jpeg_read_scanlines(info, &row, 1) != 1) {
            jpeg_destroy_decompress(info);
            return false;
        }
    }
    jpeg_finish_decompress(info);
    // libjpeg pads a truncated file with grey and only warns: a partial picture is no picture.
    const bool clean = errors->base.num_warnings == 0;
    jpeg_destroy_decompress(info);
    return clean;
}

} // namespace

QImage decodeJpeg(QByteArrayView bytes) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    QImage image;
    if (!decodeInto(&info, &errors, reinterpret_cast<const unsigned char *>(bytes.data()),
                    static_cast<unsigned long>(bytes.size()), &image))
        return {};
    return image;
}

namespace {
QImage decodeResource(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? decodeJpeg(file.readAll()) : QImage();
}
} // namespace

const QImage &infantPhotograph() {
    static const QImage photograph = decodeResource(QStringLiteral(":/photo/infant.jpg"));
    return photograph;
}

const QImage &infantPhotograph(qreal devicePixelRatio) {
    if (devicePixelRatio <= 1.0) return infantPhotograph();
    // Twice the pixels at the same size on screen, so the portrait stays sharp when scaled.
    static const QImage sharp = [] {
        QImage image = decodeResource(QStringLiteral(":/photo/infant@2x.jpg"));
        image.setDevicePixelRatio(2.0);
        return image;
    }();
    return sharp.isNull() ? infantPhotograph() : sharp;
}

PortraitLabel::PortraitLabel(QWidget *parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PortraitLabel::ensurePortrait() {
    if (loaded_) return;
    loaded_ = true;
    setPixmap(QPixmap::fromImage(infantPhotograph(qApp->devicePixelRatio())));
}

bool PortraitLabel::event(QEvent *event) {
    if (event->type() == QEvent::Show) ensurePortrait();
    return QLabel::event(event);
}

// Drawn without being shown (rendered into a picture of the window): decoded here.
void PortraitLabel::paintEvent(QPaintEvent *event) {
    ensurePortrait();
    QLabel::paintEvent(event);
}
