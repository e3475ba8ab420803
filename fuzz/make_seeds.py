#!/usr/bin/env python3
"""Makes the fuzz targets' seed corpora in fuzz/corpus/ from a build's data folder and the
level sources, with a few small broken files beside them (cut, oversized counts, wrong
signature). Run it again after the formats change:
    python3 fuzz/make_seeds.py build/data
"""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'build', 'data')
levels_src = os.path.join(here, '..', 'data', 'levels')


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def put(target, name, content):
    folder = os.path.join(here, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(content)


# Levels: two shipped files, one cut short, one a byte too long.
level0 = read(os.path.join(data, 'FELDS', 'FELD.00'))
put('level', 'feld-00', level0)
put('level', 'feld-10', read(os.path.join(data, 'FELDS', 'FELD.10')))
put('level', 'cut', level0[:1000])
put('level', 'one-byte-more', level0 + b'\x00')

# Settings: the file the game writes with its initial settings, and broken ones.
default = (b'16\r\n0 Up 38 Down 40 Left 37 Right 39 Ctrl 17 Shift 16 \r\n'
           b'0 T 84 G 71 F 70 H 72 Z 90 A 65 \r\nOn\r\nOn\r\n')
put('options', 'default', default)
put('options', 'tabs-and-joystick', default.replace(b' ', b'\t').replace(b'\r\n0', b'\r\n1', 1))
put('options', 'cut', default[:40])
put('options', 'long-field', b'16 0 ' + b'U' * 50 + default[9:])
put('options', 'no-number', default.replace(b' 38 ', b' x38 '))


def wave(fmt_chunk, data_bytes, data_size=None, form=b'WAVE', riff=b'RIFF', before=b''):
    size = len(data_bytes) if data_size is None else data_size
    body = form + before + b'fmt ' + struct.pack('<I', len(fmt_chunk)) + fmt_chunk
    body += b'data' + struct.pack('<I', size) + data_bytes
    return riff + struct.pack('<I', len(body)) + body


# Effects: a shipped effect's layout with its first samples, and broken ones.
effect = read(os.path.join(data, 'Sounds', 'S00-P1-BulletShoot.wav'))
fmt_at = effect.index(b'fmt ')
fmt_size = struct.unpack('<I', effect[fmt_at + 4:fmt_at + 8])[0]
fmt = effect[fmt_at + 8:fmt_at + 8 + fmt_size]
samples = effect[effect.index(b'data') + 8:][:256]
put('wave', 'shipped-effect-head', wave(fmt, samples))
put('wave', 'list-before-fmt', wave(fmt, samples, before=b'LIST' + struct.pack('<I', 4) + b'INFO'))
put('wave', 'fmt-18', wave(fmt[:16] + b'\x00\x00', samples))
put('wave', 'float', wave(b'\x03\x00' + fmt[2:16], samples))
put('wave', 'data-size-too-large', wave(fmt, samples, data_size=0xFFFFFFF0))
put('wave', 'cut', wave(fmt, samples)[:30])
put('wave', 'wrong-signature', wave(fmt, samples, riff=b'RIFX'))

# Object pictures: two shipped bitmaps, and broken ones.
floor = read(os.path.join(data, 'Objects', '00-Floor.bmp'))
put('bitmap', 'floor', floor)
put('bitmap', 'player1', read(os.path.join(data, 'Objects', '25-Player1.bmp')))
put('bitmap', 'cut', floor[:100])
put('bitmap', 'wrong-signature', b'BN' + floor[2:])
put('bitmap', 'huge-width', floor[:18] + struct.pack('<i', 0x7FFFFFFF) + floor[22:])
put('bitmap', 'core-header', b'BM' + struct.pack('<IHHI', 26 + 6 * 2, 0, 0, 26) +
    struct.pack('<IhhHH', 12, 2, 2, 1, 24) + b'\x00' * 12)

# Map texts: a shipped level's text as the editor lays it out, and broken ones.
text = read(os.path.join(levels_src, '00-first-steps.txt')).replace(b'\n', b'\r').rstrip(b'\r')
put('map_text', 'first-steps', text)
put('map_text', 'short', text[:500])
put('map_text', 'nul-inside', text[:300] + b'\x00' + text[301:])
put('map_text', 'high-bytes', bytes(range(256)) * 9)

# High scores: the table the game ships with (the generator's output, in a data folder where
# no game has been played yet), and broken ones.
scores = read(os.path.join(data, 'HighScores.dat'))
put('high_scores', 'shipped', scores)
put('high_scores', 'wrong-signature', b'version1.1' + scores[10:])
put('high_scores', 'cut', scores[:scores.index(b'Granny')])
counts = scores.index(b'5 16\r\n')
put('high_scores', 'huge-row-count', scores[:counts] + b'5 1000000000' + scores[counts + 4:])
put('high_scores', 'four-columns', scores[:counts] + b'4 16' + scores[counts + 4:])
put('high_scores', 'cell-of-100000', scores.replace(b'12 Granny Turbo ', b'100000 ' + b'x' * 100000 + b' '))
put('high_scores', 'score-abc', scores.replace(b'5 54800 ', b'3 abc '))

# Music: the shipped tunes, and broken ones.
tunes = sorted(f for f in os.listdir(os.path.join(data, 'Music')) if f.startswith('MIDIFILE'))
for name in tunes:
    put('midi_times', name.lower(), read(os.path.join(data, 'Music', name)))
tune = read(os.path.join(data, 'Music', tunes[0]))
put('midi_times', 'header-only', tune[:14])
put('midi_times', 'cut-in-track', tune[:100])
put('midi_times', 'track-longer-than-file', tune[:18] + struct.pack('>I', 0xFFFFFF00) + tune[22:200])

# The credits picture: the shipped one, and cut ones (the headers alone, the half of it).
credits = read(os.path.join(data, 'Help', 'Credits.jpg'))
scan = credits.index(b'\xff\xda')
put('jpeg', 'credits', credits)
put('jpeg', 'headers-only', credits[:scan])
put('jpeg', 'cut-after-scan-header', credits[:scan + 64])
put('jpeg', 'cut-half', credits[:len(credits) // 2])
frame = credits.index(b'\xff\xc0')
put('jpeg', 'claims-16384-square', (credits[:frame + 5] + struct.pack('>HH', 16384, 16384) + credits[frame + 9:])[:scan + 64])
