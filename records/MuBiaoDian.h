#pragma once
// A point on the 2D map: positions and targets of sites, resource points, nodes and persons.

struct MuBiaoDian {
    double x = 0;
    double y = 0;

    MuBiaoDian() = default;
    MuBiaoDian(double x0, double y0) : x(x0), y(y0) {}

    friend bool operator==(const MuBiaoDian&, const MuBiaoDian&) = default;

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("x", self.x);
        v("y", self.y);
    }
};
