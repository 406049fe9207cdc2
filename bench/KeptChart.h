// A column chart drawn by the chart component itself, in this process, onto the shared recorder: the first drawing
// sets the chart up and lays it out; each later one begins the same chart again, which the component answers by
// drawing the chart it kept.
#pragma once

#include <cstddef>
#include <memory>

namespace bench {

class KeptChart {
public:
  KeptChart();
  ~KeptChart();
  KeptChart(const KeptChart&) = delete;
  KeptChart& operator=(const KeptChart&) = delete;

  /// Draws the chart: sends it whole the first time, and only its beginning and end once the component keeps it.
  void draw();
  /// The drawing calls that the last drawing made.
  std::size_t calls() const;
  /// How many times the component has set a chart up and laid it out.
  unsigned int setUps() const;

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace bench
