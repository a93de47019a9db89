#!/usr/bin/env python3
"""Draws the submission window's progress strip and writes it as bar2.avi.

34 frames of 189 x 15 pixels: a sunken, bevelled trough holding a row of
small blocks, over which a soft blue highlight sweeps from left to right.
The highlight starts and ends outside the strip, so the loop has no seam.
Written as an uncompressed AVI (24-bit bottom-up BI_RGB frames), which is
all the game's own reader needs to understand.

Usage: make_bar2.py [output path]   (default: assets/animation/bar2.avi)
"""
import math
import os
import struct
import sys

WIDTH, HEIGHT, FRAMES = 189, 15, 34
MICROSECONDS_PER_FRAME = 50000  # 20 frames a second, 1.7 s per sweep

BEVEL_DARK = (128, 128, 128)
BEVEL_LIGHT = (255, 255, 255)
BEVEL_INNER = (96, 96, 96)
TROUGH = (214, 214, 214)
BLOCK_IDLE = (176, 186, 198)
BLOCK_LIT = (46, 110, 210)
BLOCK_W, BLOCK_GAP = 8, 2
BAND_HALF_WIDTH = 36  # pixels from the highlight's centre to where it fades out


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def shade(colour, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in colour)


def highlight(x, centre):
    """1 at the centre of the band, easing to 0 at its edges."""
    d = abs(x - centre) / BAND_HALF_WIDTH
    return 0.0 if d >= 1 else 0.5 + 0.5 * math.cos(math.pi * d)


def draw_frame(index):
    pixels = [[TROUGH] * WIDTH for _ in range(HEIGHT)]
    # Sunken bevel: dark above and left, light below and right.
    for x in range(WIDTH):
        pixels[0][x] = BEVEL_DARK
        pixels[1][x] = BEVEL_INNER
        pixels[HEIGHT - 1][x] = BEVEL_LIGHT
    for y in range(HEIGHT):
        pixels[y][0] = BEVEL_DARK
        pixels[y][1] = BEVEL_INNER
        pixels[y][WIDTH - 1] = BEVEL_LIGHT
    pixels[HEIGHT - 1][0] = BEVEL_LIGHT

    travel = WIDTH + 2 * BAND_HALF_WIDTH
    centre = -BAND_HALF_WIDTH + travel * index / FRAMES
    top, bottom = 3, HEIGHT - 3  # block rows 3..11
    inner_left, inner_width = 2, WIDTH - 3  # inside the bevel
    count = (inner_width - 4 + BLOCK_GAP) // (BLOCK_W + BLOCK_GAP)
    used = count * (BLOCK_W + BLOCK_GAP) - BLOCK_GAP
    x = inner_left + (inner_width - used) // 2  # equal margins left and right
    for _ in range(count):
        lit = highlight(x + BLOCK_W / 2, centre)
        base = mix(BLOCK_IDLE, BLOCK_LIT, lit)
        for y in range(top, bottom):
            # Lighter at the top, darker at the bottom: a rounded look.
            factor = 1.18 - 0.36 * (y - top) / (bottom - top - 1)
            for bx in range(x, x + BLOCK_W):
                pixels[y][bx] = shade(base, factor)
        x += BLOCK_W + BLOCK_GAP
    return pixels


def frame_bytes(pixels):
    """Bottom-up rows of BGR bytes, each row padded to 4 bytes."""
    row_pad = (-WIDTH * 3) % 4
    out = bytearray()
    for row in reversed(pixels):
        for r, g, b in row:
            out += bytes((b, g, r))
        out += b"\0" * row_pad
    return bytes(out)


def chunk(fourcc, data):
    pad = b"\0" if len(data) % 2 else b""
    return fourcc + struct.pack("<I", len(data)) + data + pad


def riff_list(kind, fourcc, body):
    return kind + struct.pack("<I", len(body) + 4) + fourcc + body


def build_avi(frames):
    frame_size = len(frames[0])
    avih = struct.pack(
        "<10I4I", MICROSECONDS_PER_FRAME, frame_size * 1000000 // MICROSECONDS_PER_FRAME,
        0, 0x10, len(frames), 0, 1, frame_size, WIDTH, HEIGHT, 0, 0, 0, 0)
    strh = struct.pack(
        "<4s4sIHHIIIIIIIIhhhh", b"vids", b"DIB ", 0, 0, 0, 0,
        1, 1000000 // MICROSECONDS_PER_FRAME, 0, len(frames), frame_size,
        0xFFFFFFFF, 0, 0, 0, WIDTH, HEIGHT)
    strf = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, frame_size, 0, 0, 0, 0)
    strl = riff_list(b"LIST", b"strl", chunk(b"strh", strh) + chunk(b"strf", strf))
    hdrl = riff_list(b"LIST", b"hdrl", chunk(b"avih", avih) + strl)

    movi_body = bytearray()
    index = bytearray()
    for data in frames:
        offset = 4 + len(movi_body)  # counted from the 'movi' fourcc
        index += struct.pack("<4sIII", b"00db", 0x10, offset, len(data))
        movi_body += chunk(b"00db", data)
    movi = riff_list(b"LIST", b"movi", bytes(movi_body))
    return riff_list(b"RIFF", b"AVI ", hdrl + movi + chunk(b"idx1", bytes(index)))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "animation", "bar2.avi")
    frames = [frame_bytes(draw_frame(i)) for i in range(FRAMES)]
    with open(out, "wb") as f:
        f.write(build_avi(frames))
    print(f"wrote {out}: {FRAMES} frames of {WIDTH}x{HEIGHT}")


if __name__ == "__main__":
    main()
