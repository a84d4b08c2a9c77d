#pragma once
// Pillow doing the same pixel work as one of our commands on the same 200 x 200 picture, timed in the
// same run by a python3 child: its median time of one operation in microseconds, 0 when python3 or
// Pillow is missing.
#include <QProcess>
#include <QString>
#include <map>
#include <string>

namespace kv::bench {

inline double pillowMicroseconds(const char* operation) {
    static const char* script = R"(
import statistics, sys, time
try:
    from PIL import Image, ImageFilter
except ImportError:
    sys.exit(3)
T = getattr(Image, 'Transpose', Image)
im = Image.new('RGB', (200, 200))
im.putdata([((7 * x) % 256, (3 * y) % 256, (x + y) % 256) for y in range(200) for x in range(200)])
keep = list(range(256))
lut = keep + keep + [v + 20 if v + 20 < 255 else v for v in range(256)]
cross = ImageFilter.Kernel((3, 3), [0, 1, 0, 1, 1, 1, 0, 1, 0], scale=5)
def fill():
    im.paste((250, 220, 90), (0, 0, 200, 200))
ops = {'offset': lambda: im.point(lut), 'grey': lambda: im.convert('L').convert('RGB'),
       'grey8': lambda: im.convert('L'), 'fill': fill, 'blur': lambda: im.filter(cross),
       'rotate90': lambda: im.transpose(T.ROTATE_90), 'rotate180': lambda: im.transpose(T.ROTATE_180),
       'mirror': lambda: im.transpose(T.FLIP_LEFT_RIGHT), 'flip': lambda: im.transpose(T.FLIP_TOP_BOTTOM)}
f = ops[sys.argv[1]]
for _ in range(20): f()
times = []
for _ in range(int(sys.argv[2])):
    t = time.perf_counter(); f(); times.append(time.perf_counter() - t)
print(statistics.median(times) * 1e6)
)";
    static std::map<std::string, double> measured;
    if (auto known = measured.find(operation); known != measured.end()) return known->second;
    double micros = 0;
    // The python3 first on the path may be one without Debian's packages.
    for (const char* interpreter : {"python3", "/usr/bin/python3"}) {
        QProcess python;
        python.start(QString::fromLatin1(interpreter), {QStringLiteral("-c"), QString::fromLatin1(script),
                                                        QString::fromLatin1(operation), QStringLiteral("500")});
        if (python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0) {
            micros = python.readAllStandardOutput().trimmed().toDouble();
            break;
        }
    }
    return measured[operation] = micros;
}

}  // namespace kv::bench
