#pragma once
// JPEG files made for the tests with libjpeg: grey pictures, baseline or progressive, and
// progressive ones whose scans go on far longer than any real picture's.
#include <QByteArray>

// A JPEG file of a w x h grey gradient. scans > 0 makes it progressive in that many scans (at
// most 316): the DC scan, then one AC coefficient a scan, each sent coarse first and then refined
// bit by bit, as far as the count goes (a script may leave coefficients out).
QByteArray GreyJpeg(int w, int h, int scans = 0);

// A JPEG file of w x h pixels of colour noise at quality (1 to 100), its colour kept at full
// size: at quality 100 about the largest file a picture of that many pixels makes.
QByteArray NoiseJpeg(int w, int h, int quality);

// The progressive file jpeg with its last scan sent again until it has scans scans in all; a
// decoder that does not stop at the repeats goes over the whole picture once for each.
QByteArray WithScans(const QByteArray& jpeg, int scans);
