
 /* Plain expected-output text, not compilable C: one result line, for itert=2. */
 new!!->  500 5.000e-02 400 49 1  wdist=-752  itert=2
