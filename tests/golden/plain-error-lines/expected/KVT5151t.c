
 ===========          start  KVT5151  ============================
   Current time: Wed Dec 16 02:57:54

 convolution MTD erasures
  with 2 tipes of DP  last corr -   01/10/18 
  ----------------  code=5151  -----------------------
 ===========================================================
plain: nan 450 to 300 by 50, itert 12, every error line printed

 ===========================================================
  kst=1 
  kst1=7 
  arate=0.500000 times
  erts=0    var erasure 
  nporpls=0    dop por right place 
  n2winf=0   inf_w_dop_threshold 
  kwmay=0  can changes in syndrom weights 
  nwvalue=0   values in syndrom weights 
  fprk=0 
  nmccd =0 -number  of ouputing file
  wvar2=1  All kdp =0 if wvar2=0
  infind =0 
  nabc =1  (if =0 --> 0 check noise)
 nopt=1 1 - norm work, 0 - opt  true input
 vardist=1 1 - norm work dp1, 0 - opt  ~true decoding 
   ndkdd=3000   errlim=100000000 
   ndlt=100 realm for kdp 
  1-99 kdp - weights 
   sprt=0 print erasures if =2 
  print erasures if =2 
   dindp=0     ======>  rcminuse=0  
   nvshir=0     nvdlta=0     totsee=0 
   vbdp=1    minmpd=4    shirdiap=2    vartotssc=13 
   longv=0 
   amplch=1 
   jcheck=0 
   mincheck=0 
   addJw=0 
   ======================================
  start variants looked for    -=-   longv=0 
  itert=12 
  strp=0 
  bnd1=2 
   curprt   wcp=0 (if=0-curprint err  last  and  before)         rkk=0 
    nptc(if=1 - form tests)=0   
 nk= 4, nr=4, R=4/8, 
 branches=>   0  0  1  1    --------------===========  
  nan=450 
  nlan=300 
  ndlan=50 
  c1=-3.010300 dB
  ANinf=-3.010300  dB
  ANver_delta=1.760913 
  ANver=1.760913 
  lan=0 
  ndlan=50   dindc=0   mbmod=0   md2l=4 
 L code parity control  N2 = 16   
  decp= 45 95 145 195 245 
  295 345 395 445 495 
  545 595 645 695 745 
  795 845 895 945 995 
  1045 1095 1145 1195 1245 
  1295 1345 1395 1445 1495 
  1545 1595 1645 1695 1745 
  1795 1845 1895 1945 1995 
  2045 2095 2145 2195 2245 
  2295 2345 2395 2445 2495 
  2545 2595 2645 2695 2745 
  2795 2845 2895 2945 2995 
  3045 3095 3145 3195 3245 
  3295 3345 3395 3445 3495 
  3545 3595 3645 3695 3745 
  3795 3845 3895 3945 3995 
  4045 4095 4145 4195 4245 
  4295 4345 4395 4445 4495 
  4545 4595 4645 4695 4745 
  4795 4845 4895 4945 4995 
  kpr40=0 
 ====================== 
 ++++--- jarr  pol  variations  ----++
 4 4 4 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 4 4 4 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 4 4 4 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 4 4 4 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 
 -=-=1-=-=-  INF  Weight  spectre  -=-=-==1=-=-=-
 -=-=-=-=-  INF  start pol branch J    -=-=-===-=-=- nan=450
 ------ i=1 ====== W=6
 ------ i=2 ====== W=6
 ------ i=3 ====== W=6
 ------ i=4 ====== W=6
 ======nmk82=0 ====-1-st   added parameter
 =========lim88=0 =======- free parameter 
 ======nmk9=0 ====-2-nd  added  parameter
 ++++--- massJw  start  weights ----++
 2 1 2 1 
 1 2 2 1 
 2 1 1 2 
 1 2 1 2 
 =========limmart=0 =======-3-d free parameter 
  code d=7 length=45
 --------------------------------------------- 
 ===================== 
 control width     nstep=2  
  start  DP   inmst=504 
 =====================
 ===========---    inmst=504   ----=====start place  for optimization ====
 ===========--- nstep=2  --ширина динамического поиска--========= 
      ===== old var inm start- inmst=504 ===================== 
  controln=0 
 
 --w1-------adapted polinomes--w1-- 
 ----KPR weghts start corr  --------nan=450--------

 -12=adapted polinomes=21- 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 =====repeat=======
==========    limit search=0   ============
========
 ========repeat=======repeat===============================
 ====repeat========
==========    curr  nan=450   ============
========
 ====================================================== 
  time is       0 s     
  kmsh=7    
  1-st decoder  npdcr[0]=1  npdcr[1]=45    npdcr[2]=95          
  slide length is       67505 bits    
 
 *************************************************** 
 din prog par from dinprg4d.c  
 --------------------------------------------- 
 =====================
 ===========---    inmst=510   ----=====start place  for optimization ====
 ===========--- nstep=2  --ширина динамического поиска--=========
 kdp  
  slide length is       67519 bits    
 ------------- nstep=2  ----------
 ------------- start kdp=510  ----------
 ========================== 
   din prog work  start 
 new decp= 45 95 145 195 
245 295 345 395 445 
495 545 595 645 695 
745 795 845 895 945 
995 1045 1095 1145 1195 
1245 1295 1345 1395 1445 
1495 1545 1595 1645 1695 
1745 1795 1845 1895 1945 
1995 2045 2095 2145 2195 
2245 2295 2345 2395 2445 
2495 2545 2595 2645 2695 
2745 2795 2845 2895 2945 
2995 3045 3095 3145 3195 
3245 3295 3345 3395 3445 
3495 3545 3595 3645 3695 
3745 3795 3845 3895 3945 
3995 4045 4095 4145 4195 
4245 4295 4345 4395 4445 
4495 4545 4595 4645 4695 
4745 4795 4845 4895 4945 
4995  
 ===========  J  branches check form===============
 ------==============----- itert=12
 i=510 kdp=0   i=610 kdp=0   
  time is       0 s    0 s   nan=450   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =510 ===========nstep=2==========
   =========new var inm start- inmst=510 ========
3 - branch,place=1 preliminary error-3004   distance=2804
3 - branch,place=1  error-3004  distance=3004
1 - branch,place=2 preliminary error-3492   distance=488
3 - branch,place=3 preliminary error-3492   distance=0
0 - branch,place=4 preliminary error-3508   distance=16
2 - branch,place=5 preliminary error-3528   distance=20
2 - branch,place=6 preliminary error-3560   distance=32
2 - branch,place=7 preliminary error-3564   distance=4
1 - branch,place=8 preliminary error-3588   distance=24
1 - branch,place=9 preliminary error-3612   distance=24
2 - branch,place=10 preliminary error-3624   distance=12
2 - branch,place=11 preliminary error-3628   distance=4
2 - branch,place=12 preliminary error-3632   distance=4
0 - branch,place=13 preliminary error-3640   distance=8
0 - branch,place=14 preliminary error-3644   distance=4
2 - branch,place=15 preliminary error-3672   distance=28
2 - branch,place=16 preliminary error-3684   distance=12
3 - branch,place=17 preliminary error-3684   distance=0
2 - branch,place=18 preliminary error-3688   distance=4
3 - branch,place=19 preliminary error-3688   distance=0
3 - branch,place=2  error-3492  distance=488
0 - branch,place=20 preliminary error-3696   distance=8
0 - branch,place=21 preliminary error-3700   distance=4
3 - branch,place=22 preliminary error-3700   distance=0
1 - branch,place=23 preliminary error-3712   distance=12
3 - branch,place=24 preliminary error-3716   distance=4
2 - branch,place=25 preliminary error-3728   distance=12
0 - branch,place=26 preliminary error-3740   distance=12
2 - branch,place=27 preliminary error-3740   distance=0
0 - branch,place=28 preliminary error-3752   distance=12
2 - branch,place=29 preliminary error-3752   distance=0
1 - branch,place=30 preliminary error-3760   distance=8
3 - branch,place=31 preliminary error-3760   distance=0
2 - branch,place=3  error-3560  distance=68
0 - branch,place=32 preliminary error-3764   distance=4
1 - branch,place=33 preliminary error-3768   distance=4
0 - branch,place=34 preliminary error-3772   distance=4
0 - branch,place=35 preliminary error-3776   distance=4
1 - branch,place=36 preliminary error-3784   distance=8
2 - branch,place=37 preliminary error-3784   distance=0
3 - branch,place=38 preliminary error-3788   distance=4
2 - branch,place=39 preliminary error-3796   distance=8
2 - branch,place=40 preliminary error-3800   distance=4
0 - branch,place=41 preliminary error-3808   distance=8
1 - branch,place=42 preliminary error-3808   distance=0
3 - branch,place=43 preliminary error-3808   distance=0
1 - branch,place=4  error-3612  distance=52
3 - branch,place=44 preliminary error-3816   distance=8
2 - branch,place=45 preliminary error-3820   distance=4
0 - branch,place=46 preliminary error-3824   distance=4
2 - branch,place=5  error-3624  distance=12
2 - branch,place=6  error-3628  distance=4
0 - branch,place=47 preliminary error-3832   distance=8
2 - branch,place=7  error-3632  distance=4
2 - branch,place=48 preliminary error-3836   distance=4
2 - branch,place=49 preliminary error-3844   distance=8
0 - branch,place=8  error-3644  distance=12
0 - branch,place=50 preliminary error-3848   distance=4
1 - branch,place=51 preliminary error-3848   distance=0
0 - branch,place=52 preliminary error-3852   distance=4
3 - branch,place=53 preliminary error-3864   distance=12
0 - branch,place=54 preliminary error-3868   distance=4
0 - branch,place=55 preliminary error-3876   distance=8
3 - branch,place=56 preliminary error-3876   distance=0
1 - branch,place=57 preliminary error-3884   distance=8
2 - branch,place=9  error-3684  distance=40
2 - branch,place=58 preliminary error-3888   distance=4
3 - branch,place=59 preliminary error-3888   distance=0
3 - branch,place=10  error-3688  distance=4
3 - branch,place=60 preliminary error-3896   distance=8
0 - branch,place=11  error-3696  distance=8
2 - branch,place=61 preliminary error-3900   distance=4
0 - branch,place=12  error-3700  distance=4
3 - branch,place=13  error-3700  distance=0
1 - branch,place=62 preliminary error-3908   distance=8
2 - branch,place=63 preliminary error-3908   distance=0
1 - branch,place=64 preliminary error-3912   distance=4
0 - branch,place=65 preliminary error-3916   distance=4
3 - branch,place=66 preliminary error-3916   distance=0
3 - branch,place=14  error-3716  distance=16
3 - branch,place=67 preliminary error-3920   distance=4
2 - branch,place=15  error-3728  distance=12
0 - branch,place=68 preliminary error-3936   distance=16
0 - branch,place=69 preliminary error-3940   distance=4
2 - branch,place=16  error-3740  distance=12
3 - branch,place=70 preliminary error-3948   distance=8
1 - branch,place=71 preliminary error-3952   distance=4
2 - branch,place=72 preliminary error-3952   distance=0
0 - branch,place=17  error-3752  distance=12
2 - branch,place=18  error-3752  distance=0
3 - branch,place=73 preliminary error-3956   distance=4
1 - branch,place=19  error-3760  distance=8
3 - branch,place=20  error-3760  distance=0
2 - branch,place=74 preliminary error-3968   distance=12
3 - branch,place=75 preliminary error-3968   distance=0
0 - branch,place=21  error-3772  distance=12
1 - branch,place=76 preliminary error-3976   distance=8
0 - branch,place=22  error-3776  distance=4
1 - branch,place=77 preliminary error-3980   distance=4
3 - branch,place=78 preliminary error-3980   distance=0
3 - branch,place=79 preliminary error-3984   distance=4
1 - branch,place=23  error-3784  distance=8
2 - branch,place=24  error-3784  distance=0
3 - branch,place=25  error-3788  distance=4
0 - branch,place=80 preliminary error-3996   distance=12
2 - branch,place=81 preliminary error-4000   distance=4
2 - branch,place=26  error-3800  distance=12
2 - branch,place=82 preliminary error-4004   distance=4
0 - branch,place=27  error-3808  distance=8
1 - branch,place=28  error-3808  distance=0
3 - branch,place=29  error-3808  distance=0
2 - branch,place=83 preliminary error-4012   distance=8
3 - branch,place=84 preliminary error-4016   distance=4
3 - branch,place=30  error-3816  distance=8
1 - branch,place=85 preliminary error-4020   distance=4
2 - branch,place=31  error-3820  distance=4
1 - branch,place=86 preliminary error-4024   distance=4
3 - branch,place=87 preliminary error-4024   distance=0
0 - branch,place=32  error-3824  distance=4
0 - branch,place=88 preliminary error-4028   distance=4
3 - branch,place=89 preliminary error-4028   distance=0
3 - branch,place=90 preliminary error-4032   distance=4
0 - branch,place=33  error-3832  distance=8
1 - branch,place=91 preliminary error-4036   distance=4
2 - branch,place=34  error-3836  distance=4
0 - branch,place=92 preliminary error-4040   distance=4
2 - branch,place=93 preliminary error-4040   distance=0
3 - branch,place=94 preliminary error-4040   distance=0
2 - branch,place=35  error-3844  distance=8
0 - branch,place=95 preliminary error-4048   distance=8
0 - branch,place=36  error-3848  distance=4
1 - branch,place=37  error-3848  distance=0
1 - branch,place=96 preliminary error-4052   distance=4
3 - branch,place=97 preliminary error-4052   distance=0
1 - branch,place=98 preliminary error-4056   distance=4
3 - branch,place=99 preliminary error-4056   distance=0
2 - branch,place=100 preliminary error-4064   distance=8
3 - branch,place=38  error-3864  distance=16
0 - branch,place=101 preliminary error-4068   distance=4
1 - branch,place=102 preliminary error-4068   distance=0
3 - branch,place=103 preliminary error-4068   distance=0
0 - branch,place=39  error-3868  distance=4
0 - branch,place=104 preliminary error-4072   distance=4
0 - branch,place=105 preliminary error-4076   distance=4
1 - branch,place=106 preliminary error-4076   distance=0
2 - branch,place=107 preliminary error-4076   distance=0
0 - branch,place=40  error-3876  distance=8
3 - branch,place=41  error-3876  distance=0
0 - branch,place=108 preliminary error-4080   distance=4
0 - branch,place=109 preliminary error-4084   distance=4
2 - branch,place=110 preliminary error-4084   distance=0
1 - branch,place=42  error-3884  distance=8
2 - branch,place=43  error-3888  distance=4
3 - branch,place=44  error-3888  distance=0
1 - branch,place=111 preliminary error-4096   distance=12
0 - branch,place=112 preliminary error-4100   distance=4
2 - branch,place=45  error-3900  distance=12
0 - branch,place=113 preliminary error-4104   distance=4
1 - branch,place=114 preliminary error-4108   distance=4
3 - branch,place=115 preliminary error-4108   distance=0
1 - branch,place=46  error-3908  distance=8
2 - branch,place=47  error-3908  distance=0
0 - branch,place=116 preliminary error-4116   distance=8
1 - branch,place=117 preliminary error-4116   distance=0
3 - branch,place=118 preliminary error-4116   distance=0
0 - branch,place=48  error-3916  distance=8
3 - branch,place=49  error-3916  distance=0
0 - branch,place=119 preliminary error-4120   distance=4
3 - branch,place=120 preliminary error-4120   distance=0
3 - branch,place=50  error-3920  distance=4
1 - branch,place=121 preliminary error-4124   distance=4
2 - branch,place=122 preliminary error-4124   distance=0
3 - branch,place=123 preliminary error-4124   distance=0
1 - branch,place=124 preliminary error-4128   distance=4
3 - branch,place=125 preliminary error-4128   distance=0
0 - branch,place=126 preliminary error-4132   distance=4
1 - branch,place=127 preliminary error-4132   distance=0
0 - branch,place=51  error-3936  distance=16
2 - branch,place=128 preliminary error-4140   distance=8
0 - branch,place=52  error-3940  distance=4
0 - branch,place=129 preliminary error-4144   distance=4
3 - branch,place=130 preliminary error-4144   distance=0
2 - branch,place=131 preliminary error-4148   distance=4
3 - branch,place=132 preliminary error-4148   distance=0
3 - branch,place=53  error-3948  distance=8
1 - branch,place=54  error-3952  distance=4
2 - branch,place=55  error-3952  distance=0
3 - branch,place=133 preliminary error-4156   distance=8
3 - branch,place=56  error-3956  distance=4
0 - branch,place=134 preliminary error-4160   distance=4
3 - branch,place=135 preliminary error-4160   distance=0
0 - branch,place=136 preliminary error-4164   distance=4
3 - branch,place=137 preliminary error-4168   distance=4
2 - branch,place=57  error-3968  distance=12
3 - branch,place=58  error-3968  distance=0
1 - branch,place=138 preliminary error-4172   distance=4
0 - branch,place=139 preliminary error-4176   distance=4
1 - branch,place=140 preliminary error-4176   distance=0
1 - branch,place=59  error-3976  distance=8
0 - branch,place=141 preliminary error-4180   distance=4
1 - branch,place=142 preliminary error-4180   distance=0
3 - branch,place=60  error-3980  distance=4
0 - branch,place=143 preliminary error-4184   distance=4
3 - branch,place=144 preliminary error-4184   distance=0
3 - branch,place=61  error-3984  distance=4
1 - branch,place=145 preliminary error-4188   distance=4
1 - branch,place=146 preliminary error-4192   distance=4
2 - branch,place=147 preliminary error-4192   distance=0
0 - branch,place=148 preliminary error-4196   distance=4
2 - branch,place=149 preliminary error-4196   distance=0
0 - branch,place=62  error-3996  distance=12
2 - branch,place=63  error-4000  distance=4
2 - branch,place=64  error-4004  distance=4
0 - branch,place=150 preliminary error-4212   distance=16
3 - branch,place=151 preliminary error-4212   distance=0
2 - branch,place=65  error-4012  distance=8
0 - branch,place=152 preliminary error-4216   distance=4
3 - branch,place=153 preliminary error-4216   distance=0
3 - branch,place=66  error-4016  distance=4
1 - branch,place=67  error-4020  distance=4
0 - branch,place=154 preliminary error-4224   distance=8
3 - branch,place=155 preliminary error-4224   distance=0
1 - branch,place=68  error-4024  distance=4
3 - branch,place=69  error-4024  distance=0
1 - branch,place=156 preliminary error-4228   distance=4
0 - branch,place=70  error-4028  distance=4
3 - branch,place=71  error-4028  distance=0
0 - branch,place=157 preliminary error-4232   distance=4
1 - branch,place=158 preliminary error-4232   distance=0
3 - branch,place=72  error-4032  distance=4
3 - branch,place=159 preliminary error-4236   distance=4
1 - branch,place=73  error-4036  distance=4
1 - branch,place=160 preliminary error-4240   distance=4
0 - branch,place=74  error-4040  distance=4
2 - branch,place=75  error-4040  distance=0
3 - branch,place=76  error-4040  distance=0
1 - branch,place=161 preliminary error-4244   distance=4
2 - branch,place=162 preliminary error-4244   distance=0
3 - branch,place=163 preliminary error-4244   distance=0
1 - branch,place=164 preliminary error-4248   distance=4
2 - branch,place=165 preliminary error-4248   distance=0
0 - branch,place=77  error-4048  distance=8
1 - branch,place=78  error-4052  distance=4
3 - branch,place=79  error-4052  distance=0
1 - branch,place=80  error-4056  distance=4
3 - branch,place=81  error-4056  distance=0
2 - branch,place=82  error-4064  distance=8
1 - branch,place=166 preliminary error-4268   distance=20
0 - branch,place=83  error-4068  distance=4
1 - branch,place=84  error-4068  distance=0
3 - branch,place=85  error-4068  distance=0
0 - branch,place=167 preliminary error-4272   distance=4
0 - branch,place=86  error-4072  distance=4
2 - branch,place=168 preliminary error-4276   distance=4
0 - branch,place=87  error-4076  distance=4
1 - branch,place=88  error-4076  distance=0
2 - branch,place=89  error-4076  distance=0
0 - branch,place=90  error-4080  distance=4
0 - branch,place=91  error-4084  distance=4
2 - branch,place=92  error-4084  distance=0
1 - branch,place=93  error-4096  distance=12
1 - branch,place=169 preliminary error-4300   distance=24
0 - branch,place=94  error-4100  distance=4
0 - branch,place=95  error-4104  distance=4
1 - branch,place=96  error-4108  distance=4
3 - branch,place=97  error-4108  distance=0
2 - branch,place=170 preliminary error-4316   distance=16
0 - branch,place=98  error-4116  distance=8
1 - branch,place=99  error-4116  distance=0
3 - branch,place=100  error-4116  distance=0
0 - branch,place=101  error-4120  distance=4
3 - branch,place=102  error-4120  distance=0
1 - branch,place=103  error-4124  distance=4
3 - branch,place=104  error-4124  distance=0
1 - branch,place=105  error-4128  distance=4
3 - branch,place=106  error-4128  distance=0
0 - branch,place=107  error-4132  distance=4
0 - branch,place=108  error-4144  distance=12
3 - branch,place=109  error-4144  distance=0
2 - branch,place=110  error-4148  distance=4
3 - branch,place=111  error-4148  distance=0
3 - branch,place=112  error-4156  distance=8
0 - branch,place=113  error-4160  distance=4
3 - branch,place=114  error-4160  distance=0
0 - branch,place=115  error-4164  distance=4
1 - branch,place=171 preliminary error-4372   distance=56
1 - branch,place=116  error-4172  distance=8
0 - branch,place=117  error-4176  distance=4
1 - branch,place=118  error-4176  distance=0
0 - branch,place=119  error-4180  distance=4
1 - branch,place=120  error-4180  distance=0
0 - branch,place=121  error-4184  distance=4
3 - branch,place=122  error-4184  distance=0
1 - branch,place=123  error-4188  distance=4
1 - branch,place=124  error-4192  distance=4
2 - branch,place=125  error-4192  distance=0
0 - branch,place=126  error-4196  distance=4
0 - branch,place=127  error-4212  distance=16
3 - branch,place=128  error-4212  distance=0
0 - branch,place=129  error-4224  distance=12
3 - branch,place=130  error-4224  distance=0
1 - branch,place=131  error-4228  distance=4
3 - branch,place=172 preliminary error-4440   distance=68
1 - branch,place=132  error-4244  distance=16
3 - branch,place=133  error-4244  distance=0
1 - branch,place=134  error-4248  distance=4
0 - branch,place=135  error-4272  distance=24
2 - branch,place=136  error-4276  distance=4
1 - branch,place=137  error-4300  distance=24
1 - branch,place=138  error-4372  distance=72
3 - branch,place=139  error-4440  distance=68
0 - branch,place=173 preliminary error-4996   distance=556
2 - branch,place=174 preliminary error-5028   distance=32
0 - branch,place=175 preliminary error-5156   distance=128
3 - branch,place=176 preliminary error-5164   distance=8
0 - branch,place=140  error-4996  distance=556
2 - branch,place=141  error-5028  distance=32
0 - branch,place=142  error-5156  distance=128
3 - branch,place=143  error-5164  distance=8
1 - branch,place=177 preliminary error-5760   distance=596
0 - branch,place=178 preliminary error-5936   distance=176
1 - branch,place=144  error-5760  distance=596
3 - branch,place=179 preliminary error-5980   distance=44
1 - branch,place=180 preliminary error-5996   distance=16
3 - branch,place=181 preliminary error-6012   distance=16
2 - branch,place=182 preliminary error-6044   distance=32
2 - branch,place=183 preliminary error-6084   distance=40
3 - branch,place=184 preliminary error-6088   distance=4
0 - branch,place=185 preliminary error-6092   distance=4
0 - branch,place=186 preliminary error-6104   distance=12
1 - branch,place=187 preliminary error-6108   distance=4
3 - branch,place=188 preliminary error-6124   distance=16
0 - branch,place=145  error-5936  distance=176
3 - branch,place=189 preliminary error-6148   distance=24
0 - branch,place=190 preliminary error-6164   distance=16
3 - branch,place=191 preliminary error-6164   distance=0
1 - branch,place=192 preliminary error-6172   distance=8
1 - branch,place=193 preliminary error-6180   distance=8
3 - branch,place=146  error-5980  distance=44
2 - branch,place=194 preliminary error-6196   distance=16
1 - branch,place=147  error-5996  distance=16
0 - branch,place=195 preliminary error-6212   distance=16
2 - branch,place=196 preliminary error-6212   distance=0
3 - branch,place=148  error-6012  distance=16
3 - branch,place=197 preliminary error-6244   distance=32
0 - branch,place=198 preliminary error-6256   distance=12
3 - branch,place=199 preliminary error-6256   distance=0
1 - branch,place=200 preliminary error-6272   distance=16
2 - branch,place=149  error-6084  distance=72
0 - branch,place=150  error-6092  distance=8
3 - branch,place=201 preliminary error-6300   distance=28
0 - branch,place=151  error-6104  distance=12
2 - branch,place=202 preliminary error-6324   distance=24
2 - branch,place=203 preliminary error-6344   distance=20
3 - branch,place=152  error-6164  distance=60
1 - branch,place=204 preliminary error-6372   distance=28
2 - branch,place=205 preliminary error-6376   distance=4
2 - branch,place=153  error-6196  distance=32
0 - branch,place=206 preliminary error-6400   distance=24
3 - branch,place=207 preliminary error-6400   distance=0
0 - branch,place=154  error-6212  distance=16
2 - branch,place=208 preliminary error-6432   distance=32
3 - branch,place=155  error-6256  distance=44
0 - branch,place=209 preliminary error-6468   distance=36
2 - branch,place=156  error-6324  distance=68
1 - branch,place=210 preliminary error-6528   distance=60
1 - branch,place=157  error-6372  distance=48
2 - branch,place=158  error-6376  distance=4
0 - branch,place=159  error-6400  distance=24
1 - branch,place=160  error-6528  distance=128
2 - branch,place=211 preliminary error-6896   distance=368
2 - branch,place=161  error-6896  distance=368
0 - branch,place=212 preliminary error-7128   distance=232
1 - branch,place=213 preliminary error-7232   distance=104
1 - branch,place=214 preliminary error-7260   distance=28
3 - branch,place=215 preliminary error-7300   distance=40
2 - branch,place=216 preliminary error-7324   distance=24
0 - branch,place=162  error-7128  distance=232
3 - branch,place=217 preliminary error-7376   distance=52
2 - branch,place=218 preliminary error-7404   distance=28
1 - branch,place=163  error-7232  distance=104
1 - branch,place=164  error-7260  distance=28
3 - branch,place=165  error-7300  distance=40
2 - branch,place=219 preliminary error-7528   distance=124
1 - branch,place=220 preliminary error-7556   distance=28
2 - branch,place=166  error-7404  distance=104
1 - branch,place=221 preliminary error-7700   distance=144
2 - branch,place=167  error-7528  distance=124
1 - branch,place=168  error-7556  distance=28
3 - branch,place=222 preliminary error-7840   distance=140
2 - branch,place=223 preliminary error-7856   distance=16
1 - branch,place=224 preliminary error-7884   distance=28
0 - branch,place=225 preliminary error-7896   distance=12
1 - branch,place=169  error-7700  distance=144
3 - branch,place=170  error-7840  distance=140
2 - branch,place=171  error-7856  distance=16
1 - branch,place=172  error-7884  distance=28
0 - branch,place=173  error-7896  distance=12
0 - branch,place=226 preliminary error-8192   distance=296
2 - branch,place=227 preliminary error-8340   distance=148
0 - branch,place=174  error-8192  distance=296
1 - branch,place=228 preliminary error-8436   distance=96
2 - branch,place=175  error-8340  distance=148
1 - branch,place=176  error-8436  distance=96
1 - branch,place=229 preliminary error-9140   distance=704
0 - branch,place=230 preliminary error-9168   distance=28
2 - branch,place=231 preliminary error-9324   distance=156
3 - branch,place=232 preliminary error-9332   distance=8
1 - branch,place=177  error-9140  distance=704
0 - branch,place=178  error-9168  distance=28
1 - branch,place=233 preliminary error-9432   distance=100
3 - branch,place=234 preliminary error-9432   distance=0
0 - branch,place=235 preliminary error-9448   distance=16
3 - branch,place=236 preliminary error-9492   distance=44
3 - branch,place=237 preliminary error-9500   distance=8
2 - branch,place=179  error-9324  distance=156
3 - branch,place=180  error-9332  distance=8
3 - branch,place=238 preliminary error-9540   distance=40
1 - branch,place=181  error-9432  distance=100
3 - branch,place=182  error-9432  distance=0
0 - branch,place=183  error-9448  distance=16
3 - branch,place=184  error-9492  distance=44
3 - branch,place=185  error-9500  distance=8
3 - branch,place=186  error-9540  distance=40
0 - branch,place=239 preliminary error-9804   distance=264
0 - branch,place=240 preliminary error-9824   distance=20
3 - branch,place=241 preliminary error-9848   distance=24
1 - branch,place=242 preliminary error-9864   distance=16
3 - branch,place=243 preliminary error-9996   distance=132
0 - branch,place=187  error-9804  distance=264
0 - branch,place=188  error-9824  distance=20
3 - branch,place=189  error-9848  distance=24
1 - branch,place=190  error-9864  distance=16
3 - branch,place=191  error-9996  distance=132
2 - branch,place=244 preliminary error-10328   distance=332
3 - branch,place=245 preliminary error-10424   distance=96
2 - branch,place=246 preliminary error-10428   distance=4
2 - branch,place=247 preliminary error-10444   distance=16
2 - branch,place=248 preliminary error-10456   distance=12
0 - branch,place=249 preliminary error-10472   distance=16
2 - branch,place=192  error-10328  distance=332
3 - branch,place=193  error-10424  distance=96
2 - branch,place=194  error-10428  distance=4
3 - branch,place=250 preliminary error-10644   distance=172
3 - branch,place=251 preliminary error-10684   distance=40
2 - branch,place=252 preliminary error-10756   distance=72
1 - branch,place=253 preliminary error-10760   distance=4
1 - branch,place=254 preliminary error-10788   distance=28
3 - branch,place=255 preliminary error-10792   distance=4
1 - branch,place=256 preliminary error-10808   distance=16
3 - branch,place=257 preliminary error-10816   distance=8
2 - branch,place=258 preliminary error-10828   distance=12
3 - branch,place=259 preliminary error-10836   distance=8
0 - branch,place=260 preliminary error-10856   distance=20
0 - branch,place=261 preliminary error-10864   distance=8
1 - branch,place=262 preliminary error-10880   distance=16
0 - branch,place=263 preliminary error-10884   distance=4
3 - branch,place=195  error-10684  distance=256
2 - branch,place=264 preliminary error-10888   distance=4
2 - branch,place=265 preliminary error-10896   distance=8
0 - branch,place=266 preliminary error-10900   distance=4
1 - branch,place=267 preliminary error-10900   distance=0
2 - branch,place=268 preliminary error-10916   distance=16
0 - branch,place=269 preliminary error-10928   distance=12
1 - branch,place=270 preliminary error-10928   distance=0
2 - branch,place=271 preliminary error-10956   distance=28
1 - branch,place=196  error-10760  distance=76
1 - branch,place=272 preliminary error-10984   distance=28
1 - branch,place=273 preliminary error-10988   distance=4
0 - branch,place=274 preliminary error-10992   distance=4
3 - branch,place=275 preliminary error-10992   distance=0
1 - branch,place=276 preliminary error-11000   distance=8
1 - branch,place=277 preliminary error-11008   distance=8
0 - branch,place=278 preliminary error-11016   distance=8
3 - branch,place=279 preliminary error-11020   distance=4
0 - branch,place=280 preliminary error-11028   distance=8
2 - branch,place=281 preliminary error-11028   distance=0
2 - branch,place=197  error-10828  distance=68
0 - branch,place=282 preliminary error-11036   distance=8
2 - branch,place=283 preliminary error-11036   distance=0
3 - branch,place=284 preliminary error-11040   distance=4
1 - branch,place=285 preliminary error-11052   distance=12
0 - branch,place=286 preliminary error-11056   distance=4
1 - branch,place=287 preliminary error-11056   distance=0
0 - branch,place=198  error-10856  distance=28
2 - branch,place=288 preliminary error-11064   distance=8
0 - branch,place=199  error-10864  distance=8
1 - branch,place=289 preliminary error-11080   distance=16
3 - branch,place=290 preliminary error-11088   distance=8
2 - branch,place=291 preliminary error-11096   distance=8
3 - branch,place=292 preliminary error-11104   distance=8
1 - branch,place=293 preliminary error-11112   distance=8
3 - branch,place=294 preliminary error-11112   distance=0
2 - branch,place=200  error-10916  distance=52
0 - branch,place=295 preliminary error-11120   distance=8
0 - branch,place=296 preliminary error-11128   distance=8
2 - branch,place=297 preliminary error-11128   distance=0
0 - branch,place=298 preliminary error-11136   distance=8
0 - branch,place=299 preliminary error-11140   distance=4
0 - branch,place=300 preliminary error-11148   distance=8
3 - branch,place=301 preliminary error-11148   distance=0
2 - branch,place=201  error-10956  distance=40
0 - branch,place=302 preliminary error-11160   distance=12
3 - branch,place=303 preliminary error-11168   distance=8
2 - branch,place=304 preliminary error-11176   distance=8
2 - branch,place=305 preliminary error-11184   distance=8
3 - branch,place=306 preliminary error-11184   distance=0
1 - branch,place=202  error-10984  distance=28
2 - branch,place=307 preliminary error-11188   distance=4
1 - branch,place=203  error-10988  distance=4
3 - branch,place=308 preliminary error-11196   distance=8
0 - branch,place=309 preliminary error-11200   distance=4
2 - branch,place=310 preliminary error-11200   distance=0
1 - branch,place=204  error-11000  distance=12
2 - branch,place=311 preliminary error-11204   distance=4
1 - branch,place=205  error-11008  distance=8
0 - branch,place=312 preliminary error-11216   distance=12
0 - branch,place=206  error-11016  distance=8
0 - branch,place=313 preliminary error-11220   distance=4
0 - branch,place=314 preliminary error-11228   distance=8
3 - branch,place=315 preliminary error-11228   distance=0
2 - branch,place=207  error-11028  distance=12
1 - branch,place=316 preliminary error-11236   distance=8
0 - branch,place=208  error-11036  distance=8
2 - branch,place=209  error-11036  distance=0
3 - branch,place=317 preliminary error-11252   distance=16
3 - branch,place=318 preliminary error-11256   distance=4
0 - branch,place=210  error-11056  distance=20
3 - branch,place=319 preliminary error-11264   distance=8
2 - branch,place=211  error-11064  distance=8
3 - branch,place=320 preliminary error-11272   distance=8
0 - branch,place=321 preliminary error-11276   distance=4
1 - branch,place=322 preliminary error-11276   distance=0
1 - branch,place=212  error-11080  distance=16
3 - branch,place=323 preliminary error-11284   distance=8
2 - branch,place=324 preliminary error-11288   distance=4
3 - branch,place=213  error-11088  distance=8
1 - branch,place=325 preliminary error-11292   distance=4
2 - branch,place=326 preliminary error-11292   distance=0
3 - branch,place=327 preliminary error-11296   distance=4
0 - branch,place=328 preliminary error-11300   distance=4
1 - branch,place=329 preliminary error-11300   distance=0
3 - branch,place=214  error-11104  distance=16
1 - branch,place=215  error-11112  distance=8
3 - branch,place=216  error-11112  distance=0
1 - branch,place=330 preliminary error-11316   distance=16
2 - branch,place=331 preliminary error-11316   distance=0
3 - branch,place=332 preliminary error-11316   distance=0
0 - branch,place=333 preliminary error-11324   distance=8
2 - branch,place=334 preliminary error-11324   distance=0
0 - branch,place=335 preliminary error-11328   distance=4
2 - branch,place=336 preliminary error-11332   distance=4
3 - branch,place=337 preliminary error-11332   distance=0
3 - branch,place=338 preliminary error-11336   distance=4
2 - branch,place=339 preliminary error-11344   distance=8
1 - branch,place=340 preliminary error-11348   distance=4
3 - branch,place=217  error-11148  distance=36
0 - branch,place=341 preliminary error-11352   distance=4
1 - branch,place=342 preliminary error-11352   distance=0
0 - branch,place=343 preliminary error-11356   distance=4
2 - branch,place=344 preliminary error-11356   distance=0
1 - branch,place=345 preliminary error-11360   distance=4
0 - branch,place=218  error-11160  distance=12
1 - branch,place=346 preliminary error-11364   distance=4
2 - branch,place=347 preliminary error-11364   distance=0
3 - branch,place=348 preliminary error-11364   distance=0
2 - branch,place=219  error-11176  distance=16
3 - branch,place=349 preliminary error-11380   distance=16
0 - branch,place=350 preliminary error-11384   distance=4
1 - branch,place=351 preliminary error-11384   distance=0
3 - branch,place=352 preliminary error-11384   distance=0
2 - branch,place=220  error-11184  distance=8
2 - branch,place=353 preliminary error-11388   distance=4
2 - branch,place=221  error-11188  distance=4
0 - branch,place=354 preliminary error-11392   distance=4
3 - branch,place=355 preliminary error-11392   distance=0
0 - branch,place=356 preliminary error-11396   distance=4
3 - branch,place=357 preliminary error-11396   distance=0
0 - branch,place=222  error-11200  distance=12
2 - branch,place=223  error-11204  distance=4
1 - branch,place=358 preliminary error-11408   distance=12
2 - branch,place=359 preliminary error-11408   distance=0
1 - branch,place=360 preliminary error-11412   distance=4
1 - branch,place=361 preliminary error-11416   distance=4
3 - branch,place=362 preliminary error-11416   distance=0
0 - branch,place=363 preliminary error-11420   distance=4
2 - branch,place=364 preliminary error-11420   distance=0
0 - branch,place=224  error-11220  distance=16
1 - branch,place=365 preliminary error-11424   distance=4
2 - branch,place=366 preliminary error-11424   distance=0
0 - branch,place=225  error-11228  distance=8
3 - branch,place=226  error-11228  distance=0
1 - branch,place=367 preliminary error-11432   distance=8
0 - branch,place=368 preliminary error-11436   distance=4
1 - branch,place=227  error-11236  distance=8
2 - branch,place=369 preliminary error-11440   distance=4
3 - branch,place=370 preliminary error-11440   distance=0
1 - branch,place=371 preliminary error-11448   distance=8
2 - branch,place=372 preliminary error-11448   distance=0
0 - branch,place=373 preliminary error-11452   distance=4
3 - branch,place=228  error-11252  distance=16
0 - branch,place=374 preliminary error-11456   distance=4
2 - branch,place=375 preliminary error-11456   distance=0
3 - branch,place=376 preliminary error-11456   distance=0
3 - branch,place=229  error-11256  distance=4
3 - branch,place=230  error-11264  distance=8
2 - branch,place=377 preliminary error-11468   distance=12
2 - branch,place=378 preliminary error-11472   distance=4
3 - branch,place=231  error-11272  distance=8
0 - branch,place=232  error-11276  distance=4
1 - branch,place=233  error-11276  distance=0
3 - branch,place=379 preliminary error-11484   distance=12
2 - branch,place=234  error-11288  distance=12
1 - branch,place=235  error-11292  distance=4
2 - branch,place=236  error-11292  distance=0
1 - branch,place=380 preliminary error-11500   distance=16
3 - branch,place=381 preliminary error-11500   distance=0
0 - branch,place=237  error-11300  distance=8
0 - branch,place=382 preliminary error-11504   distance=4
3 - branch,place=383 preliminary error-11504   distance=0
3 - branch,place=384 preliminary error-11508   distance=4
3 - branch,place=385 preliminary error-11516   distance=8
1 - branch,place=238  error-11316  distance=16
2 - branch,place=239  error-11316  distance=0
3 - branch,place=240  error-11316  distance=0
3 - branch,place=386 preliminary error-11524   distance=8
2 - branch,place=241  error-11324  distance=8
0 - branch,place=242  error-11328  distance=4
2 - branch,place=387 preliminary error-11532   distance=8
3 - branch,place=388 preliminary error-11532   distance=0
2 - branch,place=243  error-11332  distance=4
2 - branch,place=389 preliminary error-11536   distance=4
3 - branch,place=390 preliminary error-11536   distance=0
3 - branch,place=244  error-11336  distance=4
2 - branch,place=391 preliminary error-11540   distance=4
0 - branch,place=392 preliminary error-11544   distance=4
2 - branch,place=245  error-11344  distance=8
1 - branch,place=246  error-11348  distance=4
3 - branch,place=393 preliminary error-11552   distance=8
0 - branch,place=247  error-11352  distance=4
2 - branch,place=394 preliminary error-11556   distance=4
0 - branch,place=248  error-11356  distance=4
2 - branch,place=249  error-11356  distance=0
1 - branch,place=250  error-11360  distance=4
0 - branch,place=395 preliminary error-11564   distance=8
2 - branch,place=396 preliminary error-11564   distance=0
1 - branch,place=251  error-11364  distance=4
2 - branch,place=252  error-11364  distance=0
3 - branch,place=253  error-11364  distance=0
0 - branch,place=397 preliminary error-11568   distance=4
1 - branch,place=398 preliminary error-11568   distance=0
2 - branch,place=399 preliminary error-11580   distance=12
3 - branch,place=254  error-11380  distance=16
0 - branch,place=400 preliminary error-11584   distance=4
1 - branch,place=255  error-11384  distance=4
3 - branch,place=256  error-11384  distance=0
2 - branch,place=257  error-11388  distance=4
0 - branch,place=401 preliminary error-11592   distance=8
0 - branch,place=258  error-11392  distance=4
3 - branch,place=259  error-11392  distance=0
2 - branch,place=402 preliminary error-11596   distance=4
0 - branch,place=260  error-11396  distance=4
3 - branch,place=261  error-11396  distance=0
1 - branch,place=403 preliminary error-11600   distance=4
0 - branch,place=404 preliminary error-11604   distance=4
0 - branch,place=405 preliminary error-11608   distance=4
1 - branch,place=406 preliminary error-11608   distance=0
1 - branch,place=262  error-11408  distance=12
2 - branch,place=263  error-11408  distance=0
1 - branch,place=264  error-11412  distance=4
1 - branch,place=265  error-11416  distance=4
3 - branch,place=266  error-11416  distance=0
0 - branch,place=267  error-11420  distance=4
2 - branch,place=268  error-11420  distance=0
2 - branch,place=269  error-11424  distance=4
1 - branch,place=270  error-11432  distance=8
0 - branch,place=271  error-11436  distance=4
3 - branch,place=407 preliminary error-11640   distance=32
2 - branch,place=272  error-11440  distance=4
3 - branch,place=273  error-11440  distance=0
1 - branch,place=408 preliminary error-11648   distance=8
1 - branch,place=274  error-11448  distance=8
2 - branch,place=275  error-11448  distance=0
0 - branch,place=276  error-11452  distance=4
0 - branch,place=277  error-11456  distance=4
2 - branch,place=278  error-11456  distance=0
2 - branch,place=279  error-11468  distance=12
2 - branch,place=280  error-11472  distance=4
1 - branch,place=409 preliminary error-11680   distance=32
3 - branch,place=281  error-11484  distance=12
1 - branch,place=282  error-11500  distance=16
3 - branch,place=283  error-11500  distance=0
3 - branch,place=284  error-11504  distance=4
3 - branch,place=285  error-11508  distance=4
3 - branch,place=286  error-11516  distance=8
3 - branch,place=287  error-11524  distance=8
2 - branch,place=288  error-11532  distance=8
3 - branch,place=289  error-11532  distance=0
3 - branch,place=290  error-11536  distance=4
3 - branch,place=291  error-11552  distance=16
0 - branch,place=292  error-11564  distance=12
2 - branch,place=293  error-11564  distance=0
0 - branch,place=294  error-11584  distance=20
3 - branch,place=410 preliminary error-11788   distance=108
0 - branch,place=295  error-11592  distance=8
2 - branch,place=296  error-11596  distance=4
1 - branch,place=297  error-11600  distance=4
0 - branch,place=298  error-11604  distance=4
0 - branch,place=299  error-11608  distance=4
1 - branch,place=300  error-11648  distance=40
1 - branch,place=411 preliminary error-11872   distance=84
3 - branch,place=301  error-11788  distance=140
1 - branch,place=302  error-11872  distance=84
2 - branch,place=412 preliminary error-12092   distance=220
 sum=302   A/n=0.000000 
 func=302 -=n(kdp)=510 kdp[inm]=0 ntstep=1 
 !!!! i=510 <> kdp=0   
  
 +++ func=302 n(kdp)=510 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 -------------=======quick=======----------
  time is       0 s    
 =======quick2=========
 -=-=-=-=- final print nan=450  -=- itert=12  -=--
 -=-=-=-=- before=10000000  -=- new result=302  -=- 
 -=-=-=-=- final p_dec=0.453333  -=- itert=12  -=- 
 - decoder with  12   iterations
 ===--------results----------------====
 -2-CHANGES POL RESULTS -2- 
 -22-CHANGES POL RESULTS -22- 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 ------------KPR weghts end-----------AN=0.000000--------

 
 -----------------KDP spectre end--------------------AN=0.000000--------

 L code parity control  N2 = 16    md2 code loses = -0.280287   
 channel  J  sequence form
      1      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0

 everage    nan=450   
  arate=0.500000 times  c1=-3.010300 dB
 channel error in inf flow  p = 4.533333e-01   ANinf=-3.010300
  ANvdel_delta=1.760913 
 channel error in check flow  p = 4.495000e-01  ANver=1.760913   total inf 1- 0
 decoder result   p = 3.139293e-02     ----======---- last threshold errors = 302 модем =>=> 0
 channel  J  sequence form
      1      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
 iteration number=>      1      2      3      4      5      6      7      8      9     10     11     12
  -====--  Decoder Line results     --===============-------        
     
        0      0      0   1052    880    686    535    427    339    262    208    161    129    105     78      0 - Line - 1
        0      0      0   1013    841    678    535    421    332    250    192    156    127     95     68      0 - Line - 2
        0      0      0   1066    885    714    553    426    342    267    213    165    138    100     71      0 - Line - 3
        0      0      0   1087    901    737    586    467    373    296    222    188    145    112     85      0 - Line - 4

  -------------------------------------------------------------------------- 
 +XX+--- kpr result pol choose ----++
  2  1  2  1 
  1  2  2  1 
  2  1  1  2 
  1  2  1  2 
 -=-=-=-=-  INF  result pol weights    -=-=-===-=-=- nan=450
 ------ i=1 ======new W=6   == start W=6 
 ------ i=2 ======new W=6   == start W=6 
 ------ i=3 ======new W=6   == start W=6 
 ------ i=4 ======new W=6   == start W=6 
 -=-=-=-=-  INF  Weight  spectre  -=-=-===-=-=-

    0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25  26

    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 
 4218   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 3507   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 2815   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 2209   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 1741   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 1386   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 1075   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  835   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  670   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  539   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  412   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  302   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 -=- nan=450 -- 
  iteration number=>      1      2      3      4      5      6      7      8      9     10     11     12
                          45     95    145    195    245    295    345    395    445    495    545    595 - decoder places
                        1139   1758   2353   2877   3253   3508   3724   3876   3935   3984   4027   4058 - rc values
      0      0      0   5357   5265   5168   5086   4994   4894   4799   4711   4605   4523   4439   4360      0 - errflow
 ***************************************************************************  
  12000   5440   5394   4218   3507   2815   2209   1741   1386   1075    835    670    539    412    302      0 - decoder errors
 ***************************************************************************  
      0      0      0   1139    639    611    580    422    302    253    193    156    131    124    109      0 - threshold inversions
   4659      0      0   1139    639    611    580    422    302    253    193    156    131    124    109      0 - good decisions
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - пакет до
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - пакет после
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 -  own packet work 
      0      0  11817  30491  26067  21975  18209  15295  13075  11105   9665   8613   7740   6897   6152      0 - syndrom weights
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - curr inf before  md2 work 
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - end result after  md2 work 
 delta errores==> 9318   -=-  decoder result    p = 3.139293e-02   nan=450
 - 555 -   0.00 3.139e-02 12000 412 302  wdist=-3580 
 -------------===================---------------
  -   detailed  inn symbol distribution
            
 threshold total work- 0
 last threshold errors = 302 модем - = - 0
 decoder result   p = 3.139293e-02    Q=12
 -- error places ----------------------
   0 3003 3491 3558 3609 3622 3626 3630 3640 3682 3687 3692 3696 3699 3715 3726 3738 3748 3750 3757 3759 3768 3772 3781 3782 3787 3798 3804 3805 3807 3815 3818 3820 3828 3834 3842 3844 3845 3863 3864
   3872 3875 3881 3886 3887 3898 3905 3906 3912 3915 3919 3932 3936 3947 3949 3950 3955 3966 3967 3973 3979 3983 3992 3998 4002 4010 4015 4017 4021 4023 4024 4027 4031 4033 4036 4038 4039 4044 4049 4051
   4053 4055 4062 4064 4065 4067 4068 4072 4073 4074 4076 4080 4082 4093 4096 4100 4105 4107 4112 4113 4115 4116 4119 4121 4123 4125 4127 4128 4140 4143 4146 4147 4155 4156 4159 4160 4169 4172 4173 4176
   4177 4180 4183 4185 4189 4190 4192 4208 4211 4220 4223 4225 4241 4243 4245 4268 4274 4297 4369 4439 4992 5026 5152 5163 5757 5932 5979 5993 6011 6082 6088 6100 6163 6194 6208 6255 6322 6369 6374 6396
   6525 6894 7124 7229 7257 7299 7402 7526 7553 7697 7839 7854 7881 7892 8188 8338 8433 9137 9164 9322 9331 9429 9431 9444 9491 9499 9539 9800 9820 9847 9861 9995 10326 10423 10426 10683 10757 10826 10852 10860
   10914 10954 10981 10985 10997 11005 11012 11026 11032 11034 11052 11062 11077 11087 11103 11109 11111 11147 11156 11174 11182 11186 11196 11202 11216 11224 11227 11233 11251 11255 11263 11271 11272 11273 11286 11289 11290 11296 11313 11314
   11315 11322 11324 11330 11335 11342 11345 11348 11352 11354 11357 11361 11362 11363 11379 11381 11383 11386 11388 11391 11392 11395 11405 11406 11409 11413 11415 11416 11418 11422 11429 11432 11438 11439 11445 11446 11448 11452 11454 11466
   11470 11483 11497 11499 11503 11507 11515 11523 11530 11531 11535 11551 11560 11562 11580 11588 11594 11597 11600 11604 11645 11787 11869 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 -- error distances----------------------
   0 3003 488 67 51 13 4 4 10 42 5 5 4 3 16 11 12 10 2 7 2 9 4 9 1 5 11 6 1 2 8 3 2 8 6 8 2 1 18 1
   8 3 6 5 1 11 7 1 6 3 4 13 4 11 2 1 5 11 1 6 6 4 9 6 4 8 5 2 4 2 1 3 4 2 3 2 1 5 5 2
   2 2 7 2 1 2 1 4 1 1 2 4 2 11 3 4 5 2 5 1 2 1 3 2 2 2 2 1 12 3 3 1 8 1 3 1 9 3 1 3
   1 3 3 2 4 1 2 16 3 9 3 2 16 2 2 23 6 23 72 70 553 34 126 11 594 175 47 14 18 71 6 12 63 31 14 47 67 47 5 22
   129 369 230 105 28 42 103 124 27 144 142 15 27 11 296 150 95 704 27 158 9 98 2 13 47 8 40 261 20 27 14 134 331 97 3 257 74 69 26 8
   54 40 27 4 12 8 7 14 6 2 18 10 15 10 16 6 2 36 9 18 8 4 10 6 14 8 3 6 18 4 8 8 1 1 13 3 1 6 17 1
   1 7 2 6 5 7 3 3 4 2 3 4 1 1 16 2 2 3 2 3 1 3 10 1 3 4 2 1 2 4 7 3 6 1 6 1 2 4 2 12
   4 13 14 2 4 4 8 8 7 1 4 16 9 2 18 8 6 3 3 4 41 142 82 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 ------------------------------------------
 ------------------------------------------
 -------------==============----------
  time is       0 s    
   Current time: Wed Dec 16 02:57:54

 ================
 xx -  nan=400 
 =====repeat=======
==========    limit search=0   ============
========
 ========repeat=======repeat===============================
 ====repeat========
==========    curr  nan=400   ============
========
 ====================================================== 
  time is       0 s     
  kmsh=7    
  1-st decoder  npdcr[0]=1  npdcr[1]=45    npdcr[2]=95          
  slide length is       67505 bits    
 
 *************************************************** 
 din prog par from dinprg4d.c  
 --------------------------------------------- 
 =====================
 ===========---    inmst=510   ----=====start place  for optimization ====
 ===========--- nstep=2  --ширина динамического поиска--=========
 kdp  
  slide length is       67519 bits    
 ------------- nstep=2  ----------
 ------------- start kdp=510  ----------
 ========================== 
   din prog work  start 
 new decp= 45 95 145 195 
245 295 345 395 445 
495 545 595 645 695 
745 795 845 895 945 
995 1045 1095 1145 1195 
1245 1295 1345 1395 1445 
1495 1545 1595 1645 1695 
1745 1795 1845 1895 1945 
1995 2045 2095 2145 2195 
2245 2295 2345 2395 2445 
2495 2545 2595 2645 2695 
2745 2795 2845 2895 2945 
2995 3045 3095 3145 3195 
3245 3295 3345 3395 3445 
3495 3545 3595 3645 3695 
3745 3795 3845 3895 3945 
3995 4045 4095 4145 4195 
4245 4295 4345 4395 4445 
4495 4545 4595 4645 4695 
4745 4795 4845 4895 4945 
4995  
 ===========  J  branches check form===============
 ------==============----- itert=12
 i=510 kdp=0   i=610 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =510 ===========nstep=2==========
   =========new var inm start- inmst=510 ========
3 - branch,place=1 preliminary error-3004   distance=2804
3 - branch,place=1  error-3004  distance=3004
0 - branch,place=2 preliminary error-5156   distance=2152
0 - branch,place=2  error-5156  distance=2152
2 - branch,place=3 preliminary error-6896   distance=1740
2 - branch,place=3  error-6896  distance=1740
1 - branch,place=4 preliminary error-7232   distance=336
1 - branch,place=4  error-7232  distance=336
1 - branch,place=5 preliminary error-7556   distance=324
1 - branch,place=5  error-7556  distance=324
1 - branch,place=6 preliminary error-7884   distance=328
1 - branch,place=6  error-7884  distance=328
3 - branch,place=7 preliminary error-9332   distance=1448
1 - branch,place=8 preliminary error-9432   distance=100
3 - branch,place=9 preliminary error-9492   distance=60
3 - branch,place=7  error-9332  distance=1448
1 - branch,place=8  error-9432  distance=100
3 - branch,place=9  error-9492  distance=60
0 - branch,place=10 preliminary error-9824   distance=332
3 - branch,place=11 preliminary error-9996   distance=172
0 - branch,place=10  error-9824  distance=332
3 - branch,place=11  error-9996  distance=172
2 - branch,place=12 preliminary error-10428   distance=432
2 - branch,place=12  error-10428  distance=432
3 - branch,place=13 preliminary error-10684   distance=256
3 - branch,place=13  error-10684  distance=256
1 - branch,place=14 preliminary error-11000   distance=316
1 - branch,place=14  error-11000  distance=316
0 - branch,place=15 preliminary error-11228   distance=228
0 - branch,place=15  error-11228  distance=228
 sum=15   A/n=0.000000 
 func=15 -=n(kdp)=510 kdp[inm]=0 ntstep=1 
 !!!! i=510 <> kdp=0   
  
 +++ func=15 n(kdp)=510 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 -------------=======quick=======----------
  time is       0 s    
 =======quick2=========
 -=-=-=-=- final print nan=400  -=- itert=12  -=--
 -=-=-=-=- before=10000000  -=- new result=15  -=- 
 -=-=-=-=- final p_dec=0.400083  -=- itert=12  -=- 
 - decoder with  12   iterations
 ===--------results----------------====
 -2-CHANGES POL RESULTS -2- 
 -22-CHANGES POL RESULTS -22- 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 ------------KPR weghts end-----------AN=0.000000--------

 
 -----------------KDP spectre end--------------------AN=0.000000--------

 L code parity control  N2 = 16    md2 code loses = -0.280287   
 channel  J  sequence form
      1      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0

 everage    nan=400   
  arate=0.500000 times  c1=-3.010300 dB
 channel error in inf flow  p = 4.000833e-01   ANinf=-3.010300
  ANvdel_delta=1.760913 
 channel error in check flow  p = 3.936667e-01  ANver=1.760913   total inf 1- 0
 decoder result   p = 1.559252e-03     ----======---- last threshold errors = 15 модем =>=> 0
 channel  J  sequence form
      1      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
 iteration number=>      1      2      3      4      5      6      7      8      9     10     11     12
  -====--  Decoder Line results     --===============-------        
     
        0      0      0    643    261     61     13      3      3      3      3      3      3      3      3      0 - Line - 1
        0      0      0    643    262     67     13      6      5      5      5      5      5      5      5      0 - Line - 2
        0      0      0    729    307     95     14      5      2      2      2      2      2      2      2      0 - Line - 3
        0      0      0    707    306     82     18      8      6      5      5      5      5      5      5      0 - Line - 4

  -------------------------------------------------------------------------- 
 +XX+--- kpr result pol choose ----++
  2  1  2  1 
  1  2  2  1 
  2  1  1  2 
  1  2  1  2 
 -=-=-=-=-  INF  result pol weights    -=-=-===-=-=- nan=400
 ------ i=1 ======new W=6   == start W=6 
 ------ i=2 ======new W=6   == start W=6 
 ------ i=3 ======new W=6   == start W=6 
 ------ i=4 ======new W=6   == start W=6 
 -=-=-=-=-  INF  Weight  spectre  -=-=-===-=-=-

    0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25  26

    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 
 2722   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 1136   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  305   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   58   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   22   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   16   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   15   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   15   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   15   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   15   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   15   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   15   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 -=- nan=400 -- 
  iteration number=>      1      2      3      4      5      6      7      8      9     10     11     12
                          45     95    145    195    245    295    345    395    445    495    545    595 - decoder places
                        2007   3509   4256   4429   4381   4301   4217   4134   4041   3970   3897   3827 - rc values
      0      0      0   4729   4645   4561   4487   4403   4317   4232   4149   4056   3985   3912   3842      0 - errflow
 ***************************************************************************  
  12000   4801   4724   2722   1136    305     58     22     16     15     15     15     15     15     15      0 - decoder errors
 ***************************************************************************  
      0      0      0   2007   1532    799    245     36      5      0      0      0      0      0      0      0 - threshold inversions
   4624      0      0   2007   1532    799    245     36      5      0      0      0      0      0      0      0 - good decisions
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - пакет до
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - пакет после
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 -  own packet work 
      0      0  11639  20872  11312   6323   4768   4475   4367   4290   4207   4125   4053   3977   3903      0 - syndrom weights
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - curr inf before  md2 work 
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - end result after  md2 work 
 delta errores==> 9248   -=-  decoder result    p = 1.559252e-03   nan=400
 - 555 -   0.00 1.559e-03 12000 15 15  wdist=-8540 
 -------------===================---------------
  -   detailed  inn symbol distribution
            
 threshold total work- 0
 last threshold errors = 15 модем - = - 0
 decoder result   p = 1.559252e-03    Q=12
 -- error places ----------------------
   0 3003 5152 6894 7229 7553 7881 9331 9429 9491 9820 9995 10426 10683 10997 11224 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 -- error distances----------------------
   0 3003 2149 1742 335 324 328 1450 98 62 329 175 431 257 314 227 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 ------------------------------------------
 ------------------------------------------
 -------------==============----------
  time is       0 s    
   Current time: Wed Dec 16 02:57:54

 ================
 xx -  nan=350 
 =====repeat=======
==========    limit search=0   ============
========
 ========repeat=======repeat===============================
 ====repeat========
==========    curr  nan=350   ============
========
 ====================================================== 
  time is       0 s     
  kmsh=7    
  1-st decoder  npdcr[0]=1  npdcr[1]=45    npdcr[2]=95          
  slide length is       67505 bits    
 
 *************************************************** 
 din prog par from dinprg4d.c  
 --------------------------------------------- 
 =====================
 ===========---    inmst=510   ----=====start place  for optimization ====
 ===========--- nstep=2  --ширина динамического поиска--=========
 kdp  
  slide length is       67519 bits    
 ------------- nstep=2  ----------
 ------------- start kdp=510  ----------
 ========================== 
   din prog work  start 
 new decp= 45 95 145 195 
245 295 345 395 445 
495 545 595 645 695 
745 795 845 895 945 
995 1045 1095 1145 1195 
1245 1295 1345 1395 1445 
1495 1545 1595 1645 1695 
1745 1795 1845 1895 1945 
1995 2045 2095 2145 2195 
2245 2295 2345 2395 2445 
2495 2545 2595 2645 2695 
2745 2795 2845 2895 2945 
2995 3045 3095 3145 3195 
3245 3295 3345 3395 3445 
3495 3545 3595 3645 3695 
3745 3795 3845 3895 3945 
3995 4045 4095 4145 4195 
4245 4295 4345 4395 4445 
4495 4545 4595 4645 4695 
4745 4795 4845 4895 4945 
4995  
 ===========  J  branches check form===============
 ------==============----- itert=12
 i=510 kdp=0   i=610 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =510 ===========nstep=2==========
   =========new var inm start- inmst=510 ========
3 - branch,place=1 preliminary error-3004   distance=2804
3 - branch,place=1  error-3004  distance=3004
1 - branch,place=2 preliminary error-7884   distance=4880
1 - branch,place=2  error-7884  distance=4880
0 - branch,place=3 preliminary error-9824   distance=1940
3 - branch,place=4 preliminary error-9996   distance=172
0 - branch,place=3  error-9824  distance=1940
3 - branch,place=4  error-9996  distance=172
3 - branch,place=5 preliminary error-10684   distance=688
3 - branch,place=5  error-10684  distance=688
 sum=5   A/n=0.000000 
 func=5 -=n(kdp)=510 kdp[inm]=0 ntstep=1 
 !!!! i=510 <> kdp=0   
  
 +++ func=5 n(kdp)=510 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 -------------=======quick=======----------
  time is       0 s    
 =======quick2=========
 -=-=-=-=- final print nan=350  -=- itert=12  -=--
 -=-=-=-=- before=10000000  -=- new result=5  -=- 
 -=-=-=-=- final p_dec=0.352000  -=- itert=12  -=- 
 - decoder with  12   iterations
 ===--------results----------------====
 -2-CHANGES POL RESULTS -2- 
 -22-CHANGES POL RESULTS -22- 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 ------------KPR weghts end-----------AN=0.000000--------

 
 -----------------KDP spectre end--------------------AN=0.000000--------

 L code parity control  N2 = 16    md2 code loses = -0.280287   
 channel  J  sequence form
      1      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0

 everage    nan=350   
  arate=0.500000 times  c1=-3.010300 dB
 channel error in inf flow  p = 3.520000e-01   ANinf=-3.010300
  ANvdel_delta=1.760913 
 channel error in check flow  p = 3.429167e-01  ANver=1.760913   total inf 1- 0
 decoder result   p = 5.197505e-04     ----======---- last threshold errors = 5 модем =>=> 0
 channel  J  sequence form
      1      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
 iteration number=>      1      2      3      4      5      6      7      8      9     10     11     12
  -====--  Decoder Line results     --===============-------        
     
        0      0      0    265     26      3      1      1      1      1      1      1      1      1      1      0 - Line - 1
        0      0      0    275     26      2      1      1      1      1      1      1      1      1      1      0 - Line - 2
        0      0      0    387     49      0      0      0      0      0      0      0      0      0      0      0 - Line - 3
        0      0      0    347     44      7      3      3      3      3      3      3      3      3      3      0 - Line - 4

  -------------------------------------------------------------------------- 
 +XX+--- kpr result pol choose ----++
  2  1  2  1 
  1  2  2  1 
  2  1  1  2 
  1  2  1  2 
 -=-=-=-=-  INF  result pol weights    -=-=-===-=-=- nan=350
 ------ i=1 ======new W=6   == start W=6 
 ------ i=2 ======new W=6   == start W=6 
 ------ i=3 ======new W=6   == start W=6 
 ------ i=4 ======new W=6   == start W=6 
 -=-=-=-=-  INF  Weight  spectre  -=-=-===-=-=-

    0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25  26

    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 
 1274   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  145   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   12   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    5   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    5   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    5   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    5   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    5   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    5   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    5   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    5   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    5   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 -=- nan=350 -- 
  iteration number=>      1      2      3      4      5      6      7      8      9     10     11     12
                          45     95    145    195    245    295    345    395    445    495    545    595 - decoder places
                        2887   3940   3995   3936   3855   3780   3708   3638   3557   3494   3430   3372 - rc values
      0      0      0   4161   4085   4007   3941   3860   3785   3713   3643   3562   3499   3435   3377      0 - errflow
 ***************************************************************************  
  12000   4224   4115   1274    145     12      5      5      5      5      5      5      5      5      5      0 - decoder errors
 ***************************************************************************  
      0      0      0   2887   1098    125      6      0      0      0      0      0      0      0      0      0 - threshold inversions
   4116      0      0   2887   1098    125      6      0      0      0      0      0      0      0      0      0 - good decisions
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - пакет до
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - пакет после
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 -  own packet work 
      0      0  11402  11636   4832   3987   3879   3816   3757   3692   3619   3549   3484   3416   3354      0 - syndrom weights
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - curr inf before  md2 work 
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - end result after  md2 work 
 delta errores==> 8232   -=-  decoder result    p = 5.197505e-04   nan=350
 - 555 -   0.00 5.198e-04 12000 5 5  wdist=-10548 
 -------------===================---------------
  -   detailed  inn symbol distribution
            
 threshold total work- 0
 last threshold errors = 5 модем - = - 0
 decoder result   p = 5.197505e-04    Q=12
 -- error places ----------------------
   0 3003 7881 9820 9995 10683 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 -- error distances----------------------
   0 3003 4878 1939 175 688 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 ------------------------------------------
 ------------------------------------------
 -------------==============----------
  time is       0 s    
   Current time: Wed Dec 16 02:57:54

 ================
 xx -  nan=300 
 =====repeat=======
==========    limit search=0   ============
========
 ========repeat=======repeat===============================
 ====repeat========
==========    curr  nan=300   ============
========
 ====================================================== 
  time is       0 s     
  kmsh=7    
  1-st decoder  npdcr[0]=1  npdcr[1]=45    npdcr[2]=95          
  slide length is       67505 bits    
 
 *************************************************** 
 din prog par from dinprg4d.c  
 --------------------------------------------- 
 =====================
 ===========---    inmst=510   ----=====start place  for optimization ====
 ===========--- nstep=2  --ширина динамического поиска--=========
 kdp  
  slide length is       67519 bits    
 ------------- nstep=2  ----------
 ------------- start kdp=510  ----------
 ========================== 
   din prog work  start 
 new decp= 45 95 145 195 
245 295 345 395 445 
495 545 595 645 695 
745 795 845 895 945 
995 1045 1095 1145 1195 
1245 1295 1345 1395 1445 
1495 1545 1595 1645 1695 
1745 1795 1845 1895 1945 
1995 2045 2095 2145 2195 
2245 2295 2345 2395 2445 
2495 2545 2595 2645 2695 
2745 2795 2845 2895 2945 
2995 3045 3095 3145 3195 
3245 3295 3345 3395 3445 
3495 3545 3595 3645 3695 
3745 3795 3845 3895 3945 
3995 4045 4095 4145 4195 
4245 4295 4345 4395 4445 
4495 4545 4595 4645 4695 
4745 4795 4845 4895 4945 
4995  
 ===========  J  branches check form===============
 ------==============----- itert=12
 i=510 kdp=0   i=610 kdp=0   
  time is       0 s    0 s   nan=300   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =510 ===========nstep=2==========
   =========new var inm start- inmst=510 ========
 sum=0   A/n=0.000000 
 func=0 -=n(kdp)=510 kdp[inm]=0 ntstep=1 
 !!!! i=510 <> kdp=0   
  
 +++ func=0 n(kdp)=510 kdp[inm]=0 ntstep=1
 ----------------------------------------------   
 -------------=======quick=======----------
  time is       0 s    
 =======quick2=========
 -=-=-=-=- final print nan=300  -=- itert=12  -=--
 -=-=-=-=- before=10000000  -=- new result=0  -=- 
 -=-=-=-=- final p_dec=0.299917  -=- itert=12  -=- 
 - decoder with  12   iterations
 ===--------results----------------====
 -2-CHANGES POL RESULTS -2- 
 -22-CHANGES POL RESULTS -22- 
  2 1 2 1
  1 2 2 1
  2 1 1 2
  1 2 1 2
 
 ------------KPR weghts end-----------AN=0.000000--------

 
 -----------------KDP spectre end--------------------AN=0.000000--------

 L code parity control  N2 = 16    md2 code loses = -0.280287   
 channel  J  sequence form
      1      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0

 everage    nan=300   
  arate=0.500000 times  c1=-3.010300 dB
 channel error in inf flow  p = 2.999167e-01   ANinf=-3.010300
  ANvdel_delta=1.760913 
 channel error in check flow  p = 2.917500e-01  ANver=1.760913   total inf 1- 0
 decoder result   p = 0.000000e+00     ----======---- last threshold errors = 0 модем =>=> 0
 channel  J  sequence form
      1      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      6      6      6      6      6      6      0
 iteration number=>      1      2      3      4      5      6      7      8      9     10     11     12
  -====--  Decoder Line results     --===============-------        
     
        0      0      0     63      1      0      0      0      0      0      0      0      0      0      0      0 - Line - 1
        0      0      0     77      1      0      0      0      0      0      0      0      0      0      0      0 - Line - 2
        0      0      0    165      4      0      0      0      0      0      0      0      0      0      0      0 - Line - 3
        0      0      0    105      3      0      0      0      0      0      0      0      0      0      0      0 - Line - 4

  -------------------------------------------------------------------------- 
 +XX+--- kpr result pol choose ----++
  2  1  2  1 
  1  2  2  1 
  2  1  1  2 
  1  2  1  2 
 -=-=-=-=-  INF  result pol weights    -=-=-===-=-=- nan=300
 ------ i=1 ======new W=6   == start W=6 
 ------ i=2 ======new W=6   == start W=6 
 ------ i=3 ======new W=6   == start W=6 
 ------ i=4 ======new W=6   == start W=6 
 -=-=-=-=-  INF  Weight  spectre  -=-=-===-=-=-

    0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25  26

    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 
  410   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    9   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 -=- nan=300 -- 
  iteration number=>      1      2      3      4      5      6      7      8      9     10     11     12
                          45     95    145    195    245    295    345    395    445    495    545    595 - decoder places
                        3133   3466   3412   3356   3287   3221   3157   3096   3026   2973   2920   2869 - rc values
      0      0      0   3543   3475   3412   3356   3287   3221   3157   3096   3026   2973   2920   2869      0 - errflow
 ***************************************************************************  
  12000   3599   3501    410      9      0      0      0      0      0      0      0      0      0      0      0 - decoder errors
 ***************************************************************************  
      0      0      0   3133    383      9      0      0      0      0      0      0      0      0      0      0 - threshold inversions
   3525      0      0   3133    383      9      0      0      0      0      0      0      0      0      0      0 - good decisions
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - пакет до
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - пакет после
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 -  own packet work 
      0      0  10959   5867   3434   3329   3272   3213   3165   3112   3049   2989   2932   2875   2820      0 - syndrom weights
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - curr inf before  md2 work 
      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0      0 - end result after  md2 work 
 delta errores==> 7050   -=-  decoder result    p = 0.000000e+00   nan=300
 - 555 -   0.00 0.000e+00 12000 0 0  wdist=-12622 
 -------------===================---------------
  -   detailed  inn symbol distribution
            
 threshold total work- 0
 last threshold errors = 0 модем - = - 0
 decoder result   p = 0.000000e+00    Q=12
 -- error places ----------------------
   0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 -- error distances----------------------
   0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 ------------------------------------------
 ------------------------------------------
 -------------==============----------
  time is       0 s    
   Current time: Wed Dec 16 02:57:54

 ================
 xx -  nan=250  
 --++++---  nan=250 
 -------------==============----------
  time is       0 s    
  Current time: Wed Dec 16 02:57:54

 ================
 ========main22========
