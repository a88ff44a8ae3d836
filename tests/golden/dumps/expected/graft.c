
 new!!->  500 0.000e+00 160 0 0  wdist=-320  itert=2
