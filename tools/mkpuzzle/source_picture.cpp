// SPDX-License-Identifier: GPL-3.0-or-later
#include "source_picture.h"

#include <fcntl.h>
#include <libheif/heif.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QStringList>
#include <QTransform>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/system_error.h"
#include "maker_error.h"

namespace {

// HEIF and GIF files are read into memory whole; a phone photo is a few MB.
constexpr qint64 kMaxWholeFileBytes = qint64{512} << 20;
// An EXIF block is a few kB, 64 kB at most in a JPEG.
constexpr qint64 kMaxExifBytes = qint64{1} << 20;

QString NotAPicture(const QString& path, const QString& why) {
  return QCoreApplication::translate(
             "PuzzleMaker",
             "%1 is not a picture that can be read (%2); give a JPEG, PNG, HEIC, WebP, BMP or "
             "GIF file")
      .arg(path, why);
}

QString Damaged(const QString& path, QString why) {
  why = why.trimmed();
  return QCoreApplication::translate("PuzzleMaker",
                                     "%1 is damaged or incomplete (%2); nothing was made from it")
      .arg(path, why);
}

// The refusal for anything but a regular file; each kind is a whole
// sentence, so that a language can say it in its own order.
void CheckKind(const QString& path, mode_t mode) {
  if (S_ISREG(mode)) return;
  const char* refusal =
      QT_TRANSLATE_NOOP("PuzzleMaker", "%1 is not a regular file, not a picture file");
  if (S_ISDIR(mode)) refusal = QT_TRANSLATE_NOOP("PuzzleMaker", "%1 is a folder, not a picture");
  if (S_ISFIFO(mode))
    refusal = QT_TRANSLATE_NOOP("PuzzleMaker", "%1 is a named pipe, not a picture file");
  if (S_ISSOCK(mode))
    refusal = QT_TRANSLATE_NOOP("PuzzleMaker", "%1 is a socket, not a picture file");
  if (S_ISCHR(mode) || S_ISBLK(mode))
    refusal = QT_TRANSLATE_NOOP("PuzzleMaker", "%1 is a device, not a picture file");
  throw MakerError(QCoreApplication::translate("PuzzleMaker", refusal).arg(path));
}

struct stat StatOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
    const int code = errno;
    if (code == ENOENT || code == ENOTDIR)
      throw MakerError(QCoreApplication::translate("PuzzleMaker", "there is no file %1").arg(path));
    throw MakerError(QCoreApplication::translate("PuzzleMaker", "cannot read %1: %2")
                         .arg(path, SystemErrorText(code)));
  }
  return info;
}

// Opens a regular file for reading. It is looked at first and opened only
// when regular; the open itself does not wait (O_NONBLOCK), and what was
// opened is looked at again, in case the file was swapped in between.
int OpenRegular(const QString& path) {
  CheckKind(path, StatOf(path).st_mode);
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int code = errno;
    if (code == ENOENT)
      throw MakerError(QCoreApplication::translate("PuzzleMaker", "there is no file %1").arg(path));
    throw MakerError(QCoreApplication::translate("PuzzleMaker", "cannot read %1: %2")
                         .arg(path, SystemErrorText(code)));
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    CheckKind(path, opened.st_mode);
    throw MakerError(QCoreApplication::translate("PuzzleMaker", "cannot read %1").arg(path));
  }
  return fd;
}

// Up to `size` bytes at `offset`, without moving the file position that the
// picture reader uses.
QByteArray ReadAt(int fd, qint64 offset, qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  qint64 done = 0;
  while (done < size) {
    const ssize_t got =
        ::pread(fd, bytes.data() + done, static_cast<size_t>(size - done), offset + done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += got;
  }
  bytes.truncate(done);
  return bytes;
}

quint32 Little32(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
  return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32{p[3]} << 24);
}
quint16 Little16(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
  return static_cast<quint16>(p[0] | (p[1] << 8));
}
quint32 Big32(const uchar* p) { return (quint32{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// The orientation tag (1 to 8) of an EXIF block, starting at its TIFF
// header ("II*\0" or "MM\0*"); 1, upright, when there is none.
int ExifOrientation(QByteArrayView tiff) {
  if (tiff.size() < 8) return 1;
  const auto* p = reinterpret_cast<const uchar*>(tiff.data());
  const bool little = p[0] == 'I' && p[1] == 'I';
  if (!little && !(p[0] == 'M' && p[1] == 'M')) return 1;
  const auto u16 = [&](qsizetype at) -> quint32 {
    return little ? p[at] | (p[at + 1] << 8) : (p[at] << 8) | p[at + 1];
  };
  const auto u32 = [&](qsizetype at) -> quint32 {
    return little ? u16(at) | (u16(at + 2) << 16) : (u16(at) << 16) | u16(at + 2);
  };
  const quint32 ifd = u32(4);
  if (ifd > static_cast<quint32>(tiff.size()) - 2) return 1;
  const quint32 entries = u16(ifd);
  for (quint32 i = 0; i < entries; ++i) {
    const quint64 entry = quint64{ifd} + 2 + quint64{i} * 12;
    if (entry + 12 > static_cast<quint64>(tiff.size())) return 1;
    if (u16(entry) == 0x0112) {
      const int value = static_cast<int>(u16(entry + 8));
      return value >= 1 && value <= 8 ? value : 1;
    }
  }
  return 1;
}

// An EXIF block as HEIF and WebP keep it: perhaps "Exif\0\0" or, in HEIF, a
// four-byte offset first; the TIFF header is found within the first bytes.
int OrientationOfExifBlock(QByteArrayView block) {
  for (qsizetype at = 0; at + 4 <= block.size() && at <= 16; ++at) {
    const QByteArrayView head = block.sliced(at, 4);
    if (head == QByteArrayView("II*\0", 4) || head == QByteArrayView("MM\0*", 4)) {
      return ExifOrientation(block.sliced(at));
    }
  }
  return 1;
}

// EXIF orientation as Qt names the turn that sets a picture upright.
QImageIOHandler::Transformations TransformationFor(int orientation) {
  switch (orientation) {
    case 2: return QImageIOHandler::TransformationMirror;
    case 3: return QImageIOHandler::TransformationRotate180;
    case 4: return QImageIOHandler::TransformationFlip;
    case 5: return QImageIOHandler::TransformationFlipAndRotate90;
    case 6: return QImageIOHandler::TransformationRotate90;
    case 7: return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8: return QImageIOHandler::TransformationRotate270;
    default: return QImageIOHandler::TransformationNone;
  }
}

// Mirrors and flips first, then turns a quarter clockwise: the order of the
// EXIF orientations, as Qt applies them to a JPEG.
QImage Transformed(QImage image, QImageIOHandler::Transformations turn) {
  if (turn == QImageIOHandler::TransformationNone) return image;
  image = image.mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                         turn.testFlag(QImageIOHandler::TransformationFlip));
  if (turn.testFlag(QImageIOHandler::TransformationRotate90))
    image = image.transformed(QTransform().rotate(90));
  return image;
}

bool Turns(QImageIOHandler::Transformations turn) {
  return turn.testFlag(QImageIOHandler::TransformationRotate90);
}

// The WebP's EXIF orientation: Qt's WebP reader does not apply it. A WebP is
// RIFF: "RIFF", size, "WEBP", then chunks of fourcc, size and padded data.
int WebpOrientation(int fd, qint64 fileSize) {
  qint64 at = 12;
  while (at + 8 <= fileSize) {
    const QByteArray head = ReadAt(fd, at, 8);
    if (head.size() < 8) return 1;
    const qint64 size = Little32(head, 4);
    if (head.startsWith("EXIF")) {
      if (size > kMaxExifBytes) return 1;
      return OrientationOfExifBlock(ReadAt(fd, at + 8, size));
    }
    at += 8 + size + (size & 1);
  }
  return 1;
}

// Within one ISO box's contents, the contents of the first child of a type.
QByteArrayView ChildBox(QByteArrayView parent, const char* type) {
  qsizetype at = 0;
  while (at + 8 <= parent.size()) {
    const auto* p = reinterpret_cast<const uchar*>(parent.data()) + at;
    quint64 size = Big32(p);
    qsizetype header = 8;
    if (size == 1) {
      if (at + 16 > parent.size()) return {};
      size = (quint64{Big32(p + 8)} << 32) | Big32(p + 12);
      header = 16;
    } else if (size == 0) {
      size = static_cast<quint64>(parent.size() - at);
    }
    if (size < static_cast<quint64>(header) || size > static_cast<quint64>(parent.size() - at))
      return {};
    if (std::memcmp(p + 4, type, 4) == 0)
      return parent.sliced(at + header, static_cast<qsizetype>(size) - header);
    at += static_cast<qsizetype>(size);
  }
  return {};
}

// Whether the HEIF carries rotation or mirroring of its own (irot, imir
// among its item properties). Phones that write both these and an EXIF
// orientation mean the same turn by both, and libheif applies these, so the
// EXIF orientation counts only in a file without them.
bool HasOwnTransformations(QByteArrayView file) {
  const QByteArrayView meta = ChildBox(file, "meta");
  if (meta.size() < 4) return false;
  const QByteArrayView properties = ChildBox(ChildBox(meta.sliced(4), "iprp"), "ipco");
  return !ChildBox(properties, "irot").isNull() || !ChildBox(properties, "imir").isNull();
}

// Whether the first picture of a GIF is there in full: every block up to
// the end of its data, which ends with an empty sub-block.
bool GifComplete(const QByteArray& gif) {
  const auto byte = [&](qsizetype at) { return static_cast<uchar>(gif.at(at)); };
  if (gif.size() < 13) return false;
  qsizetype at = 13;
  if (byte(10) & 0x80) at += 3 * (qsizetype{2} << (byte(10) & 7));
  // Sub-blocks: a length byte, then that many bytes; an empty one ends them.
  const auto skipSubBlocks = [&]() {
    while (at < gif.size()) {
      const int length = byte(at);
      at += 1 + length;
      if (length == 0) return at <= gif.size();
    }
    return false;
  };
  while (at < gif.size()) {
    const uchar kind = byte(at);
    if (kind == 0x21) {  // extension: its label, then sub-blocks
      at += 2;
      if (!skipSubBlocks()) return false;
    } else if (kind == 0x2C) {  // image: descriptor, colours, code size, data
      if (at + 10 > gif.size()) return false;
      const uchar flags = byte(at + 9);
      at += 10;
      if (flags & 0x80) at += 3 * (qsizetype{2} << (flags & 7));
      at += 1;
      return skipSubBlocks();
    } else {
      return false;
    }
  }
  return false;
}

// Whether a BMP holds as many bytes as its header says its pixels take.
bool BmpComplete(int fd, qint64 fileSize) {
  const QByteArray h = ReadAt(fd, 0, 54);
  if (h.size() < 26 || !h.startsWith("BM")) return true;  // Qt judges such a file itself
  const qint64 offset = Little32(h, 10);
  const quint32 headerSize = Little32(h, 14);
  qint64 width = 0;
  qint64 height = 0;
  int bits = 0;
  quint32 compression = 0;
  quint32 imageSize = 0;
  if (headerSize == 12) {
    width = Little16(h, 18);
    height = Little16(h, 20);
    bits = Little16(h, 24);
  } else if (headerSize >= 40 && h.size() >= 38) {
    width = static_cast<qint32>(Little32(h, 18));
    height = static_cast<qint32>(Little32(h, 22));
    bits = Little16(h, 28);
    compression = Little32(h, 30);
    imageSize = Little32(h, 34);
  } else {
    return true;
  }
  height = height < 0 ? -height : height;
  qint64 pixelBytes = imageSize;
  if (compression == 0 || compression == 3 || compression == 6) {
    pixelBytes = ((width * bits + 31) / 32) * 4 * height;
  }
  return width < 0 || offset + pixelBytes <= fileSize;
}

// The decoder's complaints while one picture is read on this thread. Qt's
// JPEG reader reports a damaged or cut-off file ("Premature end of JPEG
// file", "Corrupt JPEG data: ...") as a warning and still returns a picture,
// with the missing part grey; those warnings are collected here instead of
// printed. Every other message goes on to the handler that was there.
thread_local QStringList* tDecoderComplaints = nullptr;
std::atomic<QtMessageHandler> gNextHandler{nullptr};

void CollectDecoderComplaints(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
  if (tDecoderComplaints != nullptr && type == QtWarningMsg && context.category != nullptr &&
      std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0) {
    tDecoderComplaints->append(text);
    return;
  }
  if (const QtMessageHandler next = gNextHandler.load()) {
    next(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
  }
}

class DecoderComplaints {
 public:
  DecoderComplaints() {
    const QtMessageHandler before = qInstallMessageHandler(CollectDecoderComplaints);
    if (before != CollectDecoderComplaints) gNextHandler.store(before);
    tDecoderComplaints = &complaints_;
  }
  ~DecoderComplaints() { tDecoderComplaints = nullptr; }
  DecoderComplaints(const DecoderComplaints&) = delete;
  DecoderComplaints& operator=(const DecoderComplaints&) = delete;
  const QStringList& List() const { return complaints_; }

 private:
  QStringList complaints_;
};

void CheckAllocation(const QString& path, QSize size) {
  const int limitMb = QImageReader::allocationLimit();
  if (limitMb > 0 && qint64{size.width()} * size.height() * 4 > qint64{limitMb} << 20) {
    throw MakerError(
        QCoreApplication::translate("PuzzleMaker", "%1 is too large to read: %2 x %3 pixels")
            .arg(path)
            .arg(size.width())
            .arg(size.height()));
  }
}

struct HeifDeleter {
  void operator()(heif_context* c) const { heif_context_free(c); }
  void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
  void operator()(heif_image* i) const { heif_image_release(i); }
  void operator()(heif_decoding_options* o) const { heif_decoding_options_free(o); }
};
template <typename T>
using HeifPtr = std::unique_ptr<T, HeifDeleter>;

// The Qt format of the common kinds, known by their first bytes; Qt itself
// would ask every image plugin in turn, loading each of them.
QByteArray FormatFromSignature(const QByteArray& head) {
  if (head.startsWith("\xFF\xD8\xFF")) return "jpeg";
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return "png";
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return "gif";
  if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") return "webp";
  return {};
}

}  // namespace

struct SourcePicture::Impl {
  QString path;
  int fd = -1;
  qint64 fileSize = 0;
  QFile file;
  // Read through Qt:
  std::unique_ptr<QImageReader> reader;
  QByteArray format;
  QSize stored;  // as the file stores it, before any turn
  // Read through libheif:
  QByteArray heifBytes;
  HeifPtr<heif_context> heif;
  HeifPtr<heif_image_handle> heifImage;
  // Applied here, after decoding (Qt turns JPEGs itself):
  QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone;
  QSize upright;

  ~Impl() {
    reader.reset();
    file.close();
    if (fd >= 0) ::close(fd);
  }

  void OpenHeif();
  void OpenWithQt(const QByteArray& head);
  QImage ReadHeif();
  QImage ReadWithQt(QSize atLeast);
};

void SourcePicture::Impl::OpenHeif() {
  if (fileSize > kMaxWholeFileBytes)
    throw MakerError(
        QCoreApplication::translate("PuzzleMaker", "%1 is too large to read").arg(path));
  heifBytes = ReadAt(fd, 0, fileSize);
  heif.reset(heif_context_alloc());
  heif_error error = heif_context_read_from_memory_without_copy(
      heif.get(), heifBytes.constData(), static_cast<size_t>(heifBytes.size()), nullptr);
  heif_image_handle* handle = nullptr;
  if (error.code == heif_error_Ok)
    error = heif_context_get_primary_image_handle(heif.get(), &handle);
  if (error.code != heif_error_Ok)
    throw MakerError(Damaged(path, QString::fromUtf8(error.message)));
  heifImage.reset(handle);
  // libheif applies the file's own rotation and mirroring; its size is after them.
  upright = {heif_image_handle_get_width(handle), heif_image_handle_get_height(handle)};
  if (!HasOwnTransformations(heifBytes)) {
    heif_item_id exif = 0;
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &exif, 1) == 1) {
      const size_t size = heif_image_handle_get_metadata_size(handle, exif);
      if (size > 0 && size <= static_cast<size_t>(kMaxExifBytes)) {
        QByteArray block(static_cast<qsizetype>(size), Qt::Uninitialized);
        if (heif_image_handle_get_metadata(handle, exif, block.data()).code == heif_error_Ok) {
          turn = TransformationFor(OrientationOfExifBlock(block));
        }
      }
    }
  }
  if (Turns(turn)) upright.transpose();
}

void SourcePicture::Impl::OpenWithQt(const QByteArray& head) {
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
    throw MakerError(QCoreApplication::translate("PuzzleMaker", "cannot read %1: %2")
                         .arg(path, file.errorString()));
  }
  reader = std::make_unique<QImageReader>(&file, FormatFromSignature(head));
  format = reader->format();
  stored = reader->size();
  if (format.isEmpty() || !stored.isValid() || stored.isEmpty())
    throw MakerError(NotAPicture(path, reader->errorString()));
  if (format == "webp") {
    turn = TransformationFor(WebpOrientation(fd, fileSize));
  } else {
    reader->setAutoTransform(true);
  }
  const QImageIOHandler::Transformations turned =
      format == "webp" ? turn : reader->transformation();
  upright = Turns(turned) ? stored.transposed() : stored;
}

QImage SourcePicture::Impl::ReadHeif() {
  const QSize decoded = Turns(turn) ? upright.transposed() : upright;
  CheckAllocation(path, decoded);
  const bool alpha = heif_image_handle_has_alpha_channel(heifImage.get()) != 0;
  HeifPtr<heif_decoding_options> options(heif_decoding_options_alloc());
  heif_image* raw = nullptr;
  const heif_error error = heif_decode_image(
      heifImage.get(), &raw, heif_colorspace_RGB,
      alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get());
  HeifPtr<heif_image> image(raw);
  if (error.code != heif_error_Ok)
    throw MakerError(Damaged(path, QString::fromUtf8(error.message)));
  int stride = 0;
  const uint8_t* pixels =
      heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
  const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
  const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
  if (pixels == nullptr || width < 1 || height < 1)
    throw MakerError(Damaged(path, QCoreApplication::translate("PuzzleMaker", "no pixels")));
  // A view of libheif's pixels, copied out before they are released.
  const QImage view(pixels, width, height, stride,
                    alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  return view.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage SourcePicture::Impl::ReadWithQt(QSize atLeast) {
  QSize size = stored;
  if (format == "jpeg" && atLeast.isValid() && !atLeast.isEmpty()) {
    // libjpeg decodes at 1/2, 1/4 or 1/8 of the size for a fraction of the
    // work and memory; Qt reads at such a size without further scaling. The
    // size is the stored one, before the turn.
    const QSize need = Turns(reader->transformation()) ? atLeast.transposed() : atLeast;
    for (const int divisor : {8, 4, 2}) {
      const QSize reduced((stored.width() + divisor - 1) / divisor,
                          (stored.height() + divisor - 1) / divisor);
      if (reduced.width() >= need.width() && reduced.height() >= need.height()) {
        size = reduced;
        reader->setScaledSize(size);
        break;
      }
    }
  }
  CheckAllocation(path, size);
  if (format == "gif") {
    if (fileSize > kMaxWholeFileBytes)
      throw MakerError(
          QCoreApplication::translate("PuzzleMaker", "%1 is too large to read").arg(path));
    if (!GifComplete(ReadAt(fd, 0, fileSize))) {
      throw MakerError(Damaged(
          path, QCoreApplication::translate("PuzzleMaker", "it ends before its picture does")));
    }
  }
  if (format == "bmp" && !BmpComplete(fd, fileSize)) {
    throw MakerError(Damaged(
        path, QCoreApplication::translate("PuzzleMaker", "it is shorter than its header says")));
  }
  QImage image;
  bool read = false;
  QStringList complaints;
  {
    const DecoderComplaints collecting;
    read = reader->read(&image);
    complaints = collecting.List();
  }
  if (!complaints.isEmpty()) throw MakerError(Damaged(path, complaints.join(QStringLiteral("; "))));
  if (!read || image.isNull() || image.width() < 1 || image.height() < 1) {
    throw MakerError(Damaged(path, reader->errorString()));
  }
  return Transformed(std::move(image), turn);
}

SourcePicture::SourcePicture(const QString& path) : d_(std::make_unique<Impl>()) {
  d_->path = path;
  d_->fd = OpenRegular(path);
  struct stat info {};
  if (::fstat(d_->fd, &info) == 0) d_->fileSize = info.st_size;
  const QByteArray head = ReadAt(d_->fd, 0, 64);
  const heif_filetype_result kind = heif_check_filetype(
      reinterpret_cast<const uint8_t*>(head.constData()), static_cast<int>(head.size()));
  if (kind == heif_filetype_yes_supported) {
    d_->OpenHeif();
  } else if (kind == heif_filetype_yes_unsupported) {
    throw MakerError(NotAPicture(
        path, QCoreApplication::translate("PuzzleMaker", "a HEIF kind this system cannot decode")));
  } else {
    d_->OpenWithQt(head);
  }
}

SourcePicture::~SourcePicture() = default;

QSize SourcePicture::Size() const { return d_->upright; }

QImage SourcePicture::Read(QSize atLeast) {
  if (d_->heif) return Transformed(d_->ReadHeif(), d_->turn);
  return d_->ReadWithQt(atLeast);
}

void CheckRegularFile(const QString& path) { CheckKind(path, StatOf(path).st_mode); }
