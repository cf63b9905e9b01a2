/*
 * Draws the banks' pictures with QPainter into transparent, premultiplied ARGB images. Each public
 * maker starts from Blank or Ground and then adds shaded fills, bevelled rings, gradient ellipses
 * or stroked sign paths. Tile maps a sign drawn on a 10 x 10 grid into the tile's margin. BallRow
 * draws each ball with Ball and cuts it round before placing it on its sunken panel. Each call
 * makes its own image and painters, so calls share no drawing state.
 */
#include "assets/drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>

namespace drawing {
namespace {

// Every picture starts fully transparent, so any area a maker leaves unpainted stays see-through.
QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A vertical three-stop gradient: the top colour at the area's top edge, the middle colour at half
// height and the bottom colour at the bottom edge.
void FillShaded(QPainter &p, QRectF area, QColor top, QColor middle, QColor bottom) {
  QLinearGradient shade(area.topLeft(), area.bottomLeft());
  shade.setColorAt(0, top);
  shade.setColorAt(0.5, middle);
  shade.setColorAt(1, bottom);
  p.fillRect(area, shade);
}

// Draws `depth` one-pixel rings inside the picture's edge: light on the top and left, dark on the
// bottom and right, strongest at the outside, so the area looks raised (or, swapped, sunken).
void Bevel(QPainter &p, QSize size, QColor window, int depth, bool sunken = false) {
  p.save();
  // Antialiasing is off so that each ring is exactly one crisp pixel wide; save and restore hand
  // the caller's painter back with its hints and pen unchanged.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int ring = 0; ring < depth; ++ring) {
    // The inner rings are weaker. With depth 2, ring 0 uses lighter(170) and darker(230), and ring
    // 1 uses lighter(130) and darker(190).
    const int fade = 40 * ring;
    QColor light = window.lighter(170 - fade);
    QColor dark = window.darker(230 - fade);
    if (sunken) {
      std::swap(light, dark);
    }
    const int left = ring, top = ring;
    // These are the ring's edges. In a 20 x 20 picture, ring 1 runs from 1 to 18 on both axes.
    const int right = size.width() - 1 - ring, bottom = size.height() - 1 - ring;
    p.setPen(dark);
    p.drawLine(left, bottom, right, bottom);
    p.drawLine(right, top, right, bottom);
    p.setPen(light);
    // The light lines stop one pixel short, so the dark lines drawn before them keep the top-right
    // and bottom-left corner pixels.
    p.drawLine(left, top, right - 1, top);
    p.drawLine(left, top, left, bottom - 1);
  }
  p.restore();
}

// The signs on a 10 x 10 grid, drawn as strokes with round ends.
QPainterPath Sign(char sign) {
  QPainterPath path;
  // Each call starts a new subpath at the first point and joins the rest with straight segments,
  // which adds one open polyline. The list must hold at least one point.
  const auto line = [&path](std::initializer_list<QPointF> points) {
    path.moveTo(*points.begin());
    for (auto point = points.begin() + 1; point != points.end(); ++point) {
      path.lineTo(*point);
    }
  };
  switch (sign) {
  // An empty path: the tile gets no strokes and shows only its shaded, bevelled face.
  case ' ':
    break;
  case '+':
    line({{5, 1.5}, {5, 8.5}});
    line({{1.5, 5}, {8.5, 5}});
    break;
  case '>':
    line({{3.2, 1.5}, {7, 5}, {3.2, 8.5}});
    break;
  case '<':
    line({{6.8, 1.5}, {3, 5}, {6.8, 8.5}});
    break;
  case 'L':
    line({{3, 1.5}, {3, 8.5}, {7.4, 8.5}});
    break;
  case 'C': {
    const QRectF bowl(1.8, 1.5, 6.6, 7);
    // Qt measures angles counter-clockwise from three o'clock. Starting at 45 degrees and sweeping
    // 270 ends at 315, which leaves the right side open as the mouth of the C.
    path.arcMoveTo(bowl, 45);
    path.arcTo(bowl, 45, 270);
    break;
  }
  case 'P':
    line({{3, 8.5}, {3, 1.5}, {5.2, 1.5}});
    // The bowl curves out from the top of the stem and comes back to it at height 5.4.
    path.cubicTo({8, 1.5}, {8, 5.4}, {5.2, 5.4});
    path.lineTo(3, 5.4);
    break;
  case 'W':
    line({{1.2, 1.5}, {3, 8.5}, {5, 3.6}, {7, 8.5}, {8.8, 1.5}});
    break;
  case '?':
    path.moveTo(2.8, 3.4);
    path.cubicTo({2.8, 0.8}, {7.3, 0.8}, {7.2, 3.3});
    path.cubicTo({7.1, 4.9}, {5, 4.9}, {5, 6.5});
    // This segment is only 0.05 long; the round caps turn it into the question mark's dot.
    line({{5, 8.5}, {5, 8.55}});
    break;
  case 'M':
    line({{1.8, 8.5}, {1.8, 1.5}, {5, 5.8}, {8.2, 1.5}, {8.2, 8.5}});
    break;
  case 'X':
    line({{2, 2}, {8, 8}});
    line({{8, 2}, {2, 8}});
    break;
  case 'F':
    line({{7.2, 1.5}, {3.2, 1.5}, {3.2, 8.5}});
    line({{3.2, 5}, {6.4, 5}});
    break;
  case 'D':
    path.moveTo(3, 1.5);
    path.lineTo(4.6, 1.5);
    path.cubicTo({8.4, 1.5}, {8.4, 8.5}, {4.6, 8.5});
    path.lineTo(3, 8.5);
    path.closeSubpath();
    break;
  case 'E':
    line({{7.2, 1.5}, {3.2, 1.5}, {3.2, 8.5}, {7.2, 8.5}});
    line({{3.2, 5}, {6.4, 5}});
    break;
  case '*':
    // Three arms cross the centre at 90, 30 and 150 degrees, each reaching 3.6 units out on both
    // sides. Together they give six spokes 60 degrees apart.
    for (const double degrees : {90.0, 30.0, 150.0}) {
      const double radians = degrees * std::numbers::pi / 180;
      const QPointF arm(3.6 * std::cos(radians), 3.6 * std::sin(radians));
      line({QPointF(5, 5) - arm, QPointF(5, 5) + arm});
    }
    break;
  default:
    // Any character without a case above ends up here. Tile calls Sign before it creates its
    // image, so nothing is drawn for an unknown sign.
    throw std::invalid_argument(std::string("no drawing for the sign ") + sign);
  }
  return path;
}

} // namespace

QImage Ground(QSize size, QColor window) {
  QImage image = Blank(size);
  QPainter p(&image);
  FillShaded(p, image.rect(), window.lighter(112), window, window.darker(112));
  return image;
}

QImage Ball(QSize size, QColor window, QColor ball) {
  // The ball is drawn over Ground, so the corners outside the ellipse show the shaded theme
  // ground.
  QImage image = Ground(size, window);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  // The outline is one eighteenth of the width, but at least 0.6. At width 20 it is about 1.11; at
  // width 10 it is 0.6, because 10/18 is only 0.56. The body is inset by half the outline so the
  // stroke stays inside the picture.
  const double rim = std::max(0.6, w / 18);
  const QRectF body(rim / 2, rim / 2, w - rim, h - rim);

  // The gradient centres at 38% across and 34% down, which puts the brightest point up and to the
  // left. It fades to darker(230) at 0.72 of the width.
  QRadialGradient light(w * 0.38, h * 0.34, w * 0.72);
  light.setColorAt(0, ball.lighter(165));
  light.setColorAt(0.45, ball);
  light.setColorAt(1, ball.darker(230));
  p.setPen(QPen(ball.darker(260), rim));
  p.setBrush(light);
  p.drawEllipse(body);

  const QRectF gloss(w * 0.24, h * 0.1, w * 0.46, h * 0.32);
  QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
  shine.setColorAt(0, QColor(255, 255, 255, 220));
  shine.setColorAt(1, QColor(255, 255, 255, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(gloss);
  return image;
}

QImage MetalBall(QSize size, QColor window) {
  QImage image = Ground(size, window);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  const double rim = std::max(0.6, w / 18);
  // The metal grey is the same for every theme; only the ground under it follows the theme.
  const QColor metal(160, 162, 168);

  // A diagonal gradient from the top-left corner to the bottom-right gives the brushed look.
  QLinearGradient brushed(0, 0, w, h);
  brushed.setColorAt(0, metal.lighter(125));
  brushed.setColorAt(0.55, metal);
  brushed.setColorAt(1, metal.darker(150));
  p.setPen(QPen(metal.darker(180), rim));
  p.setBrush(brushed);
  p.drawEllipse(QRectF(rim / 2, rim / 2, w - rim, h - rim));

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawEllipse(QRectF(w * 0.26, h * 0.12, w * 0.42, h * 0.26));
  return image;
}

QImage Tile(QSize size, QColor tile, QColor ink, char sign) {
  // Sign is called first, so an unknown sign throws before any image is made.
  const QPainterPath strokes = Sign(sign);
  QImage image = Blank(size);
  QPainter p(&image);
  FillShaded(p, image.rect(), tile.lighter(125), tile, tile.darker(125));
  Bevel(p, size, tile, 1);

  const double w = size.width();
  // Example at width 20: margin is 3.2 and scale is 1.36, so the grid spans 3.2 to 16.8, and the
  // pen is max(1.3, 2.2) = 2.2. At width 14: margin is 2.24, scale is 0.952 and the pen is 1.54.
  const double margin = w * 0.16;
  const double scale = (w - 2 * margin) / 10;
  QTransform place;
  place.translate(margin, margin);
  place.scale(scale, scale);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(ink, std::max(1.3, w * 0.11), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  // The path is mapped instead of the painter being scaled, so the pen width stays in pixels and
  // is not multiplied by the scale.
  p.drawPath(place.map(strokes));
  return image;
}

QImage Strip(QSize size, QColor window) {
  QImage image = Blank(size);
  QPainter p(&image);
  FillShaded(p, image.rect(), window.lighter(118), window, window.darker(115));
  // Depth 2 gives the strip two rings of raised edge.
  Bevel(p, size, window, 2);
  return image;
}

QImage Panel(QSize size, QColor window) {
  QImage image = Blank(size);
  // The panel is a flat fill with no shading; only its three-ring bevel gives it depth.
  image.fill(window);
  QPainter p(&image);
  Bevel(p, size, window, 3);
  return image;
}

QImage BallRow(QSize size, QColor window, const std::vector<QColor> &balls) {
  QImage image = Ground(size, window);
  QPainter p(&image);
  // With sunken set, the light and dark colours swap, so the panel looks pressed in.
  Bevel(p, size, window, 2, true);
  const int count = static_cast<int>(balls.size());
  // For the 411 x 136 decoration with five balls: height/3 is 45 and 411/11 is 37, so the diameter
  // is 37. The gap is 226/6 = 37 and the top is 49. With no balls the loop draws nothing.
  const int diameter = std::min(size.height() / 3, size.width() / (2 * count + 1));
  const int gap = (size.width() - count * diameter) / (count + 1);
  const int top = (size.height() - diameter) / 2;
  for (int i = 0; i < count; ++i) {
    const QImage ball = Ball(QSize(diameter, diameter), window, balls[static_cast<std::size_t>(i)]);
    // Only the ball itself: its square's ground would show as a patch on the shaded panel.
    QImage round(ball.size(), QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    QPainter cut(&round);
    cut.setRenderHint(QPainter::Antialiasing);
    // The ball image is used as the brush of a circle. Pixels outside the ellipse stay
    // transparent, which drops the square ground.
    cut.setBrush(QBrush(ball));
    cut.setPen(Qt::NoPen);
    cut.drawEllipse(QRectF(0, 0, diameter, diameter));
    // The cutting painter is ended first, so its painting on round is complete before round is
    // drawn onto the panel.
    cut.end();
    p.drawImage(gap + i * (diameter + gap), top, round);
  }
  return image;
}

QImage Portrait(QSize size, QColor window) {
  QImage image = Ground(size, window);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  // A figure darker than a light ground, lighter than a dark one.
  const QColor figure = window.lightness() > 140 ? window.darker(170) : window.lighter(160);

  QPainterPath person;
  // Head, neck and shoulders. The shoulder ellipse reaches down to 1.26 of the height, so the
  // picture's edge clips it into a flat base.
  person.addEllipse(QPointF(w * 0.5, h * 0.34), w * 0.2, h * 0.16);
  person.addRect(QRectF(w * 0.42, h * 0.46, w * 0.16, h * 0.1));
  person.addEllipse(QRectF(w * 0.08, h * 0.56, w * 0.84, h * 0.7));
  // A winding fill makes the overlapping head, neck and shoulders fill as one shape, with no holes
  // where they overlap.
  person.setFillRule(Qt::WindingFill);

  QLinearGradient depth(0, h * 0.2, w, h);
  depth.setColorAt(0, figure.lighter(115));
  depth.setColorAt(1, figure.darker(125));
  p.setPen(Qt::NoPen);
  p.setBrush(depth);
  p.drawPath(person);
  return image;
}

} // namespace drawing
