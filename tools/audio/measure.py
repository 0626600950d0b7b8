#!/usr/bin/python3
"""Measures the rendered clips: length, peak in dBFS, and for the looping music how the
end joins the start. The join step is the jump from the last sample to the first, next to
the largest sample-to-sample step inside the clip; a click would stand far above it.

    measure.py FILE.ogg...
"""
import subprocess
import sys

import numpy as np


def decode(path):
    raw = subprocess.run(["sox", "-V1", path, "-t", "f32", "-e", "floating-point", "-"],
                         check=True, capture_output=True).stdout
    channels = int(subprocess.run(["soxi", "-c", path], check=True, capture_output=True,
                                  text=True).stdout)
    rate = int(subprocess.run(["soxi", "-r", path], check=True, capture_output=True,
                              text=True).stdout)
    return np.frombuffer(raw, dtype="<f4").reshape(-1, channels), rate


def main():
    print(f"{'clip':32} {'seconds':>8} {'peak dBFS':>9} {'join':>7} {'max step':>8} {'p99 step':>8}")
    for path in sys.argv[1:]:
        x, rate = decode(path)
        peak = 20 * np.log10(np.max(np.abs(x)))
        steps = np.abs(np.diff(x, axis=0))
        join = np.max(np.abs(x[0] - x[-1]))
        name = path.rsplit("/", 2)[-2] + "/" + path.rsplit("/", 1)[-1]
        print(f"{name:32} {len(x) / rate:8.3f} {peak:9.2f} {join:7.4f} {steps.max():8.4f} "
              f"{np.percentile(steps.max(axis=1), 99):8.4f}")


if __name__ == "__main__":
    main()
