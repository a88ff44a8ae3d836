
 new!!->  400 8.798e-04 8000 12 6  wdist=-5220  itert=6
 new!!->  350 2.933e-04 8000 2 2  wdist=-6590  itert=6
