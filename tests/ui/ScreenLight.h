#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <algorithm>

// The light the screen sheds: the relative luminance of its pixels, on average and of the
// middle one (what most of it shows).
struct Light {
    double mean;
    double median;
};
inline Light LightOf(const QImage& image) {
    QList<double> pixels;
    pixels.reserve(image.width() * image.height());
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A square is close enough to sRGB's curve here.
            pixels << 0.2126 * c.redF() * c.redF() + 0.7152 * c.greenF() * c.greenF() +
                          0.0722 * c.blueF() * c.blueF();
            sum += pixels.last();
        }
    }
    std::nth_element(pixels.begin(), pixels.begin() + pixels.size() / 2, pixels.end());
    return {sum / static_cast<double>(pixels.size()), pixels[pixels.size() / 2]};
}
