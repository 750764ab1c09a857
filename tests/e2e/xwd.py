"""Pictures for the end-to-end test: X window dumps (what `xwd` writes, and what Xvfb keeps as
its framebuffer with -fbdir) and PNGs (what weston's screenshooter writes), read into rows of
8-bit red, green and blue, compared, cut, and written out as PNGs."""
import struct
import zlib


class Picture:
    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = bytes(rgb)  # rows of red, green, blue bytes, top to bottom

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def row(self, y, x0=0, x1=None):
        x1 = self.width if x1 is None else x1
        start = 3 * (y * self.width)
        return self.rgb[start + 3 * x0:start + 3 * x1]

    def crop(self, box):
        """The part inside (x0, y0, x1, y1), clipped to the picture."""
        x0, y0 = max(0, box[0]), max(0, box[1])
        x1, y1 = min(self.width, box[2]), min(self.height, box[3])
        if x1 <= x0 or y1 <= y0:
            return Picture(0, 0, b"")
        return Picture(x1 - x0, y1 - y0, b"".join(self.row(y, x0, x1) for y in range(y0, y1)))

    def masked(self, box):
        """A copy with the part inside (x0, y0, x1, y1) black."""
        x0, y0 = max(0, box[0]), max(0, box[1])
        x1, y1 = min(self.width, box[2]), min(self.height, box[3])
        rgb = bytearray(self.rgb)
        for y in range(y0, y1):
            start = 3 * (y * self.width)
            rgb[start + 3 * x0:start + 3 * x1] = bytes(3 * max(0, x1 - x0))
        return Picture(self.width, self.height, rgb)

    def __eq__(self, other):
        return (isinstance(other, Picture) and self.rgb == other.rgb
                and (self.width, self.height) == (other.width, other.height))

    def difference(self, other):
        """Where two pictures of one size differ: (pixel count, bounding box), or a size note."""
        if (self.width, self.height) != (other.width, other.height):
            return "sizes %dx%d and %dx%d" % (self.width, self.height, other.width, other.height)
        count, box = 0, None
        for y in range(self.height):
            a, b = self.row(y), other.row(y)
            if a == b:
                continue
            xs = [x for x in range(self.width) if a[3 * x:3 * x + 3] != b[3 * x:3 * x + 3]]
            count += len(xs)
            box = (min(xs), y, max(xs) + 1, y + 1) if box is None else (
                min(box[0], xs[0]), box[1], max(box[2], xs[-1] + 1), y + 1)
        return "%d pixels differ inside %s" % (count, box)

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.row(y) for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                    + chunk(b"IDAT", zlib.compress(raw, 1)) + chunk(b"IEND", b""))


def _byte_of(mask, step, big_endian):
    """Which byte of a pixel holds the channel with this mask, when it is one whole byte."""
    for k in range(step):
        if mask == 0xFF << (8 * k):
            return step - 1 - k if big_endian else k
    raise ValueError("a channel mask of 0x%x is not one byte" % mask)


def parse_xwd(data):
    fields = struct.unpack(">25I", data[:100])
    header_size, version = fields[0], fields[1]
    if version != 7:
        raise ValueError("not an X11 window dump")
    width, height = fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, ncolors = fields[14:17], fields[19]
    if bits_per_pixel not in (24, 32):
        raise ValueError("only 24 and 32-bit dumps are read, not %d" % bits_per_pixel)
    step = bits_per_pixel // 8
    start = header_size + 12 * ncolors
    pixels = b"".join(data[start + y * bytes_per_line:start + y * bytes_per_line + step * width]
                      for y in range(height))
    if len(pixels) != step * width * height:
        raise ValueError("the dump is cut short")
    rgb = bytearray(3 * width * height)
    for channel, mask in enumerate(masks):
        rgb[channel::3] = pixels[_byte_of(mask, step, byte_order != 0)::step]
    return Picture(width, height, rgb)


def read_xwd(path):
    with open(path, "rb") as f:
        return parse_xwd(f.read())


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def _unfilter(kind, line, previous, step):
    out = bytearray(line)
    if kind == 2:
        return bytearray((x + p) & 0xFF for x, p in zip(line, previous))
    for i in range(len(out)):
        a = out[i - step] if i >= step else 0
        if kind == 1:
            out[i] = (out[i] + a) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + ((a + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            c = previous[i - step] if i >= step else 0
            out[i] = (out[i] + _paeth(a, previous[i], c)) & 0xFF
    return out


def _drop_alpha(line):
    rgb = bytearray(len(line) // 4 * 3)
    for channel in range(3):
        rgb[channel::3] = line[channel::4]
    return bytes(rgb)


def read_png(path):
    """An 8-bit RGB or RGBA PNG without interlacing; alpha is dropped."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, idat, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        header = body if kind == b"IHDR" else header
        idat += [body] if kind == b"IDAT" else []
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("only 8-bit RGB and RGBA PNGs without interlacing are read")
    step = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(b"".join(idat)), width * step
    previous, rows = bytearray(stride), []
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        previous = line[1:] if line[0] == 0 else _unfilter(line[0], line[1:], previous, step)
        rows.append(bytes(previous) if step == 3 else _drop_alpha(previous))
    return Picture(width, height, b"".join(rows))


if __name__ == "__main__":
    import sys
    read_xwd(sys.argv[1]).save_png(sys.argv[2])
