#pragma once
// JPEG files made for the tests with libjpeg: grey pictures, baseline or progressive, and
// progressive ones whose scans go on far longer than any real picture's.
#include <QByteArray>

// A JPEG file of a w x h grey gradient. scans > 0 makes it progressive in that many scans (at
// most 316): the DC scan, then one AC coefficient a scan, each sent coarse first and then refined
// bit by bit, as far as the count goes (a script may leave coefficients out).
QByteArray GreyJpeg(int w, int h, int scans = 0);

// The progressive file jpeg with its last scan sent again until it has scans scans in all; a
// decoder that does not stop at the repeats goes over the whole picture once for each.
QByteArray WithScans(const QByteArray& jpeg, int scans);
