
 ===========          start  KVT5151  ============================
   Current time: Wed Dec 16 02:57:54

 convolution MTD erasures
  with 2 tipes of DP  last corr -   01/10/18 
  ----------------  code=5151  -----------------------
 ===========================================================
first search: kind-5 entries of the last 2 of 6 iterations, nan 400 and 350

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
   ndkdd=2000   errlim=100000000 
   ndlt=100 realm for kdp 
  1-99 kdp - weights 
   sprt=0 print erasures if =2 
  print erasures if =2 
   dindp=1     ======>  rcminuse=0  
   nvshir=0     nvdlta=0     totsee=0 
   vbdp=1    minmpd=4    shirdiap=2    vartotssc=13 
   longv=0 
   amplch=1 
   jcheck=0 
   mincheck=0 
   addJw=0 
   ======================================
  start variants looked for    -=-   longv=0 
  itert=6 
  strp=0 
  bnd1=2 
   curprt   wcp=1 (if=0-curprint err  last  and  before)         rkk=0 
    nptc(if=1 - form tests)=0   
 nk= 4, nr=4, R=4/8, 
 branches=>   0  0  1  1    --------------===========  
  nan=400 
  nlan=350 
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
 -=-=-=-=-  INF  start pol branch J    -=-=-===-=-=- nan=400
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
 ----KPR weghts start corr  --------nan=400--------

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
==========    curr  nan=400   ============
========
 ====================================================== 
  time is       0 s     
  kmsh=7    
  1-st decoder  npdcr[0]=1  npdcr[1]=45    npdcr[2]=95          
  slide length is       67805 bits    
 
 *************************************************** 
 din prog par from dinprg4d.c  
 --------------------------------------------- 
 =====================
 ===========---    inmst=504   ----=====start place  for optimization ====
 ===========--- nstep=2  --ширина динамического поиска--=========
 kdp  
  slide length is       67819 bits    
 ------------- nstep=2  ----------
 ------------- start kdp=504  ----------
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
 ------==============----- itert=6
 i=504 kdp=1   i=604 kdp=1  

-------------  wide threshold parameters --------------------
wide threshold count=3

nthr=1
thr position=30
ninf=1
nk=0  n=30
T=3

Syndrome elements for wide threshold number 1
Quantity of syndrome elements =6
nr=0  n=30
nr=0  n=7
nr=1  n=25
nr=2  n=28
nr=2  n=1
nr=3  n=19

nthr=2
thr position=37
ninf=2
nk=0  n=30
nk=1  n=37
T=5

Syndrome elements for wide threshold number 2
Quantity of syndrome elements =10
nr=0  n=7
nr=1  n=25
nr=2  n=28
nr=2  n=1
nr=3  n=19
nr=1  n=36
nr=1  n=18
nr=2  n=23
nr=3  n=33
nr=3  n=2

nthr=3
thr position=44
ninf=4
nk=0  n=44
nk=1  n=44
nk=2  n=44
nk=3  n=44
T=8

Syndrome elements for wide threshold number 3
Quantity of syndrome elements =24
nr=0  n=44
nr=0  n=21
nr=1  n=39
nr=2  n=42
nr=2  n=15
nr=3  n=33
nr=0  n=37
nr=1  n=43
nr=1  n=25
nr=2  n=30
nr=3  n=40
nr=3  n=9
nr=0  n=41
nr=0  n=13
nr=1  n=35
nr=1  n=4
nr=2  n=23
nr=3  n=27
nr=0  n=32
nr=1  n=17
nr=2  n=38
nr=2  n=0
nr=3  n=44
nr=3  n=19
 
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=13   A/n=0.000000 
 func=13 -=n(kdp)=504 kdp[inm]=1 ntstep=1 
 !!!! i=504 <> kdp=1  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=1  !!!! i=605 <> kdp=1   
  
 +++ func=13 n(kdp)=504 kdp[inm]=1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=1   itert=6  cv4(i+2)=13.000000  best P-dec= 0.001906
 sst=6680000
 err_itert=13.0000  mc4=13
 cv3-5=>  8000.0000  13.0000   0.0019 
 ----========----     8000   3184   3137   1732    700    205     42     17     13      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst= 6680000.0000  -=-  best p dec= 0.0019 
    current func ssd=13   W=-5150   err=13  
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=13   A/n=0.000000  err_dec=13 
 ======================
 nfst=0 nph=0 nnmb=0 sst=6680000 - p_best=1.9062e-03 - secpar22=0 nlast=1                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=2   i=604 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=16   A/n=0.000000 
 func=16 -=n(kdp)=504 kdp[inm]=2 ntstep=1 
 !!!! i=504 <> kdp=2  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=1  !!!! i=605 <> kdp=1   
  
 +++ func=16 n(kdp)=504 kdp[inm]=2 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=2   itert=6  cv4(i+2)=16.000000  best P-dec= 0.002346
 sst=     13
 err_itert=16.0000  mc4=16
 cv3-5=>  8000.0000  16.0000   0.0023 
 ----========----     8000   3184   3137   1732    700    205     42     20     16      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst= 13.0000  -=-  best p dec= 0.0019 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=16   A/n=0.000000  err_dec=16 
 ======================
 nfst=1 nph=1 nnmb=0 sst=13 - p_best=1.9062e-03 - secpar22=0 nlast=2                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=0   i=604 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=8   A/n=0.000000 
 func=8 -=n(kdp)=504 kdp[inm]=0 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=1  !!!! i=605 <> kdp=1   
  
 +++ func=8 n(kdp)=504 kdp[inm]=0 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=3   itert=6  cv4(i+2)= 8.000000  best P-dec= 0.001173
 sst=     13
 err_itert= 8.0000  mc4=8
 cv3-5=>  8000.0000   8.0000   0.0012 
 ----========----     8000   3184   3137   1732    700    205     42     14      8      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst= 13.0000  -=-  best p dec= 0.0012 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=8   A/n=0.000000  err_dec=8 
 ======================
 nfst=1 nph=2 nnmb=0 sst=13 - p_best=1.1730e-03 - secpar22=0 nlast=1                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=-1   i=604 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=8   A/n=0.000000 
 func=8 -=n(kdp)=504 kdp[inm]=-1 ntstep=1 
 !!!! i=504 <> kdp=-1  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=1  !!!! i=605 <> kdp=1   
  
 +++ func=8 n(kdp)=504 kdp[inm]=-1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=4   itert=6  cv4(i+2)= 8.000000  best P-dec= 0.001173
 sst=      8
 err_itert= 8.0000  mc4=8
 cv3-5=>  8000.0000   8.0000   0.0012 
 ----========----     8000   3184   3137   1732    700    205     42     14      8      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  8.0000  -=-  best p dec= 0.0012 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=8   A/n=0.000000  err_dec=8 
 ======================
 nfst=1 nph=2 nnmb=1 sst=8 - p_best=1.1730e-03 - secpar22=-5200 nlast=2                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=505 kdp=3   i=605 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =505 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=8   A/n=0.000000 
 func=8 -=n(kdp)=505 kdp[inm]=3 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=3   
 !!!! i=604 <> kdp=1  !!!! i=605 <> kdp=1   
  
 +++ func=8 n(kdp)=505 kdp[inm]=3 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=5   itert=6  cv4(i+2)= 8.000000  best P-dec= 0.001173
 sst=      8
 err_itert= 8.0000  mc4=8
 cv3-5=>  8000.0000   8.0000   0.0012 
 ----========----     8000   3184   3137   1732    700    205     42     14      8      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  8.0000  -=-  best p dec= 0.0012 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=8   A/n=0.000000  err_dec=8 
 ======================
 nfst=1 nph=1 nnmb=0 sst=8 - p_best=1.1730e-03 - secpar22=-5200 nlast=3                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=505 kdp=1   i=605 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =505 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=8   A/n=0.000000 
 func=8 -=n(kdp)=505 kdp[inm]=1 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=1   
 !!!! i=604 <> kdp=1  !!!! i=605 <> kdp=1   
  
 +++ func=8 n(kdp)=505 kdp[inm]=1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=6   itert=6  cv4(i+2)= 8.000000  best P-dec= 0.001173
 sst=      8
 err_itert= 8.0000  mc4=8
 cv3-5=>  8000.0000   8.0000   0.0012 
 ----========----     8000   3184   3137   1732    700    205     42     14      8      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  8.0000  -=-  best p dec= 0.0012 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=8   A/n=0.000000  err_dec=8 
 ======================
 nfst=1 nph=2 nnmb=0 sst=8 - p_best=1.1730e-03 - secpar22=-5200 nlast=4                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=2   i=704 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=8   A/n=0.000000 
 func=8 -=n(kdp)=604 kdp[inm]=2 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=2  !!!! i=605 <> kdp=1   
  
 +++ func=8 n(kdp)=604 kdp[inm]=2 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=7   itert=6  cv4(i+2)= 8.000000  best P-dec= 0.001173
 sst=      8
 err_itert= 8.0000  mc4=8
 cv3-5=>  8000.0000   8.0000   0.0012 
 ----========----     8000   3184   3137   1732    700    205     42     18      8      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  8.0000  -=-  best p dec= 0.0012 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=8   A/n=0.000000  err_dec=8 
 ======================
 nfst=1 nph=1 nnmb=0 sst=8 - p_best=1.1730e-03 - secpar22=-5200 nlast=5                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=0   i=704 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=604 kdp[inm]=0 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=6 n(kdp)=604 kdp[inm]=0 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=8   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      8
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  8.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=2 nnmb=0 sst=8 - p_best=8.7977e-04 - secpar22=-5200 nlast=1                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=-1   i=704 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=604 kdp[inm]=-1 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=-1  !!!! i=605 <> kdp=1   
  
 +++ func=6 n(kdp)=604 kdp[inm]=-1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=9   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=2 nnmb=1 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=2                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=605 kdp=2   i=705 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =605 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=605 kdp[inm]=2 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=2   
  
 +++ func=6 n(kdp)=605 kdp[inm]=2 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=10   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=1 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=3                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=605 kdp=0   i=705 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =605 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=605 kdp[inm]=0 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=0   
  
 +++ func=6 n(kdp)=605 kdp[inm]=0 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=11   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=2 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=4                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=1   i=604 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=11   A/n=0.000000 
 func=11 -=n(kdp)=504 kdp[inm]=1 ntstep=1 
 !!!! i=504 <> kdp=1  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=11 n(kdp)=504 kdp[inm]=1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=12   itert=6  cv4(i+2)=11.000000  best P-dec= 0.001613
 sst=      6
 err_itert=11.0000  mc4=11
 cv3-5=>  8000.0000  11.0000   0.0016 
 ----========----     8000   3184   3137   1732    700    205     42     15     11      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=11   A/n=0.000000  err_dec=11 
 ======================
 nfst=1 nph=1 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=5                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=-1   i=604 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=504 kdp[inm]=-1 ntstep=1 
 !!!! i=504 <> kdp=-1  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=6 n(kdp)=504 kdp[inm]=-1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=13   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=2 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=6                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=505 kdp=3   i=605 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =505 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=505 kdp[inm]=3 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=3   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=6 n(kdp)=505 kdp[inm]=3 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=14   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=1 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=7                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=505 kdp=1   i=605 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =505 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=505 kdp[inm]=1 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=1   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=6 n(kdp)=505 kdp[inm]=1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=15   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=2 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=8                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=2   i=704 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=8   A/n=0.000000 
 func=8 -=n(kdp)=604 kdp[inm]=2 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=2  !!!! i=605 <> kdp=1   
  
 +++ func=8 n(kdp)=604 kdp[inm]=2 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=16   itert=6  cv4(i+2)= 8.000000  best P-dec= 0.001173
 sst=      6
 err_itert= 8.0000  mc4=8
 cv3-5=>  8000.0000   8.0000   0.0012 
 ----========----     8000   3184   3137   1732    700    205     42     18      8      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=8   A/n=0.000000  err_dec=8 
 ======================
 nfst=1 nph=1 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=9                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=-2   i=704 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=604 kdp[inm]=-2 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=-2  !!!! i=605 <> kdp=1   
  
 +++ func=6 n(kdp)=604 kdp[inm]=-2 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=17   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=2 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=10                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=605 kdp=3   i=705 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =605 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=10   A/n=0.000000 
 func=10 -=n(kdp)=605 kdp[inm]=3 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=3   
  
 +++ func=10 n(kdp)=605 kdp[inm]=3 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=18   itert=6  cv4(i+2)=10.000000  best P-dec= 0.001466
 sst=      6
 err_itert=10.0000  mc4=10
 cv3-5=>  8000.0000  10.0000   0.0015 
 ----========----     8000   3184   3137   1732    700    205     42     12     10      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=10   A/n=0.000000  err_dec=10 
 ======================
 nfst=1 nph=1 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=11                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=605 kdp=-1   i=705 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =605 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=605 kdp[inm]=-1 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=-1   
  
 +++ func=6 n(kdp)=605 kdp[inm]=-1 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=19   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=2 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=12                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=2   i=604 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=15   A/n=0.000000 
 func=15 -=n(kdp)=504 kdp[inm]=2 ntstep=2 
 !!!! i=504 <> kdp=2  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=15 n(kdp)=504 kdp[inm]=2 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=20   itert=6  cv4(i+2)=15.000000  best P-dec= 0.002199
 sst=      6
 err_itert=15.0000  mc4=15
 cv3-5=>  8000.0000  15.0000   0.0022 
 ----========----     8000   3184   3137   1732    700    205     42     19     15      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=15   A/n=0.000000  err_dec=15 
 ======================
 nfst=1 nph=1 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=13                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=-2   i=604 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=504 kdp[inm]=-2 ntstep=2 
 !!!! i=504 <> kdp=-2  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=6 n(kdp)=504 kdp[inm]=-2 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=21   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=2 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=14                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=505 kdp=4   i=605 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =505 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=7   A/n=0.000000 
 func=7 -=n(kdp)=505 kdp[inm]=4 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=4   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=7 n(kdp)=505 kdp[inm]=4 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=22   itert=6  cv4(i+2)= 7.000000  best P-dec= 0.001026
 sst=      6
 err_itert= 7.0000  mc4=7
 cv3-5=>  8000.0000   7.0000   0.0010 
 ----========----     8000   3184   3137   1732    700    205     42     12      7      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=7   A/n=0.000000  err_dec=7 
 ======================
 nfst=1 nph=1 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=15                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=505 kdp=0   i=605 kdp=1   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =505 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=505 kdp[inm]=0 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=0   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=6 n(kdp)=505 kdp[inm]=0 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=23   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=2 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=16                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=0   i=704 kdp=0   
  time is       0 s    0 s   nan=400   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=6   A/n=0.000000 
 func=6 -=n(kdp)=604 kdp[inm]=0 ntstep=3 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=6 n(kdp)=604 kdp[inm]=0 ntstep=3
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=24   itert=6  cv4(i+2)= 6.000000  best P-dec= 0.000880
 sst=      6
 err_itert= 6.0000  mc4=6
 cv3-5=>  8000.0000   6.0000   0.0009 
 ----========----     8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  6.0000  -=-  best p dec= 0.0009 
 -=- start sum=13  startsec12=0 nw=-5150  nnee=13 AN=  0.00  
   sum=6   A/n=0.000000  err_dec=6 
 ======================
 nfst=1 nph=3 nnmb=0 sst=6 - p_best=8.7977e-04 - secpar22=-5220 nlast=17                ntstep=3    1-st dp     currsearch=0
 ================================================   
 -------------=======quick=======----------
  time is       0 s    
 =======quick2=========
 -=-=-=-=- final print nan=400  -=- itert=6  -=--
 -=-=-=-=- before=10000000  -=- new result=6  -=- 
 -=-=-=-=- final p_dec=0.398000  -=- itert=6  -=- 
 - decoder with  6   iterations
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
      1      0      0      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      0

 everage    nan=400   
  arate=0.500000 times  c1=-3.010300 dB
 channel error in inf flow  p = 3.980000e-01   ANinf=-3.010300
  ANvdel_delta=1.760913 
 channel error in check flow  p = 3.921250e-01  ANver=1.760913   total inf 1- 0
 decoder result   p = 8.797654e-04     ----======---- last threshold errors = 6 модем =>=> 0
 channel  J  sequence form
      1      0      0      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      0
 iteration number=>      1      2      3      4      5      6
  -====--  Decoder Line results     --===============-------        
     
        0      0      0    410    171     40      8      1      1      0 - Line - 1
        0      0      0    418    170     51     11      4      3      0 - Line - 2
        0      0      0    468    180     63     11      3      1      0 - Line - 3
        0      0      0    436    179     51     12      4      1      0 - Line - 4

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
 
 1732   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  700   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
  205   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   42   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   12   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    6   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 -=- nan=400 -- 
  iteration number=>      1      2      3      4      5      6
                          45     95    145    195    245    295 - decoder places
                        1382   2333   2748   2839   2784   2712 - rc values
      0      0      0   3114   3033   2953   2881   2796   2718      0 - errflow
 ***************************************************************************  
   8000   3184   3137   1732    700    205     42     12      6      0 - decoder errors
 ***************************************************************************  
      0      0      0   1382    985    470    162     27      5      0 - threshold inversions
   3031      0      0   1382    985    470    162     27      5      0 - good decisions
      0      0      0      0      0      0      0      0      0      0 - пакет до
      0      0      0      0      0      0      0      0      0      0 - пакет после
      0      0      0      0      0      0      0      0      0      0 -  own packet work 
      0      0   7758  13369   7134   4135   3072   2807   2678      0 - syndrom weights
      0      0      0      0      0      0      0      0      0      0 - curr inf before  md2 work 
      0      0      0      0      0      0      0      0      0      0 - end result after  md2 work 
 delta errores==> 6062   -=-  decoder result    p = 8.797654e-04   nan=400
 - 555 -   0.00 8.798e-04 8000 12 6  wdist=-5220 
 -------------===================---------------
*****************wide thresholds statistic****************


statistic for wide threshold 1
ninf=1
thr position=30
nk=0  n=30
T=3

Syndrome elements for wide threshold number 1
Quantity of syndrome elements =6
nr=0  n=30
nr=0  n=7
nr=1  n=25
nr=2  n=28
nr=2  n=1
nr=3  n=19
good correction=0
error correction=0
input errors in inf simbols=0
output errors in inf simbols=0


statistic for wide threshold 2
ninf=2
thr position=37
nk=0  n=30
nk=1  n=37
T=5

Syndrome elements for wide threshold number 2
Quantity of syndrome elements =10
nr=0  n=7
nr=1  n=25
nr=2  n=28
nr=2  n=1
nr=3  n=19
nr=1  n=36
nr=1  n=18
nr=2  n=23
nr=3  n=33
nr=3  n=2
good correction=0
error correction=0
input errors in inf simbols=0
output errors in inf simbols=0


statistic for wide threshold 3
ninf=4
thr position=44
nk=0  n=44
nk=1  n=44
nk=2  n=44
nk=3  n=44
T=8

Syndrome elements for wide threshold number 3
Quantity of syndrome elements =24
nr=0  n=44
nr=0  n=21
nr=1  n=39
nr=2  n=42
nr=2  n=15
nr=3  n=33
nr=0  n=37
nr=1  n=43
nr=1  n=25
nr=2  n=30
nr=3  n=40
nr=3  n=9
nr=0  n=41
nr=0  n=13
nr=1  n=35
nr=1  n=4
nr=2  n=23
nr=3  n=27
nr=0  n=32
nr=1  n=17
nr=2  n=38
nr=2  n=0
nr=3  n=44
nr=3  n=19
good correction=0
error correction=0
input errors in inf simbols=0
output errors in inf simbols=0
****************************************************


  -   detailed  inn symbol distribution
            
 threshold total work- 0
 last threshold errors = 6 модем - = - 0
 decoder result   p = 8.797654e-04    Q=6
 -- error places ----------------------
   0 1803 3952 5694 6029 6353 6681 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 -- error distances----------------------
   0 1803 2149 1742 335 324 328 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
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
  slide length is       67805 bits    
 
 *************************************************** 
 din prog par from dinprg4d.c  
 --------------------------------------------- 
 =====================
 ===========---    inmst=604   ----=====start place  for optimization ====
 ===========--- nstep=2  --ширина динамического поиска--=========
 kdp  
  slide length is       67819 bits    
 ------------- nstep=2  ----------
 ------------- start kdp=604  ----------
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
 ------==============----- itert=6
 i=604 kdp=0   i=704 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=604 kdp[inm]=0 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=604 kdp[inm]=0 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=1   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=6680000
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst= 6680000.0000  -=-  best p dec= 0.0003 
    current func ssd=2   W=-6590   err=2  
 -=- start sum=6  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=0 nph=0 nnmb=0 sst=6680000 - p_best=2.9326e-04 - secpar22=-5220 nlast=1                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=1   i=704 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=604 kdp[inm]=1 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=1  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=604 kdp[inm]=1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=2   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=1 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=2                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=-1   i=704 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=604 kdp[inm]=-1 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=-1  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=604 kdp[inm]=-1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=3   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=2 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=3                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=605 kdp=2   i=705 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =605 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=605 kdp[inm]=2 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=2   
  
 +++ func=2 n(kdp)=605 kdp[inm]=2 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=4   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=1 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=4                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=605 kdp=0   i=705 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =605 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=605 kdp[inm]=0 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=0   
  
 +++ func=2 n(kdp)=605 kdp[inm]=0 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=5   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=2 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=5                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=1   i=604 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=504 kdp[inm]=1 ntstep=1 
 !!!! i=504 <> kdp=1  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=504 kdp[inm]=1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=6   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=1 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=6                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=-1   i=604 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=504 kdp[inm]=-1 ntstep=1 
 !!!! i=504 <> kdp=-1  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=504 kdp[inm]=-1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=7   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=2 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=7                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=505 kdp=3   i=605 kdp=1   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =505 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=505 kdp[inm]=3 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=3   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=505 kdp[inm]=3 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=8   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=1 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=8                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=505 kdp=1   i=605 kdp=1   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =505 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=505 kdp[inm]=1 ntstep=1 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=1   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=505 kdp[inm]=1 ntstep=1
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=9   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=2 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=9                ntstep=1    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=2   i=704 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=604 kdp[inm]=2 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=2  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=604 kdp[inm]=2 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=10   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=1 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=10                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=-2   i=704 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=604 kdp[inm]=-2 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=-2  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=604 kdp[inm]=-2 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=11   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=2 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=11                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=605 kdp=3   i=705 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =605 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=605 kdp[inm]=3 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=3   
  
 +++ func=2 n(kdp)=605 kdp[inm]=3 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=12   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=1 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=12                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=605 kdp=-1   i=705 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =605 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=605 kdp[inm]=-1 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=-1   
  
 +++ func=2 n(kdp)=605 kdp[inm]=-1 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=13   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=2 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=13                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=2   i=604 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=504 kdp[inm]=2 ntstep=2 
 !!!! i=504 <> kdp=2  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=504 kdp[inm]=2 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=14   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=1 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=14                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=504 kdp=-2   i=604 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =504 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=504 kdp[inm]=-2 ntstep=2 
 !!!! i=504 <> kdp=-2  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=504 kdp[inm]=-2 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=15   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=2 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=15                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=505 kdp=4   i=605 kdp=1   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =505 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=505 kdp[inm]=4 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=4   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=505 kdp[inm]=4 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=16   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=1 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=16                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=505 kdp=0   i=605 kdp=1   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =505 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=505 kdp[inm]=0 ntstep=2 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=0   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=505 kdp[inm]=0 ntstep=2
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=17   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=2 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=17                ntstep=2    1-st dp     currsearch=0
 ================================================   
 ------==============----- itert=6
 i=604 kdp=0   i=704 kdp=0   
  time is       0 s    0 s   nan=350   
 -------------=======start  time=======----------
   Current time: Wed Dec 16 02:57:54

  time is       0 s    
 =======start  time2========= 
      begin work inm start- inm =604 ===========nstep=2==========
   =========new var inm start- inmst=504 ========
 sum=2   A/n=0.000000 
 func=2 -=n(kdp)=604 kdp[inm]=0 ntstep=3 
 !!!! i=504 <> kdp=0  !!!! i=505 <> kdp=2   
 !!!! i=604 <> kdp=0  !!!! i=605 <> kdp=1   
  
 +++ func=2 n(kdp)=604 kdp[inm]=0 ntstep=3
 ----------------------------------------------    
  ==================  itert=6  =================   
 1 - din prog work   ntry=18   itert=6  cv4(i+2)= 2.000000  best P-dec= 0.000293
 sst=      2
 err_itert= 2.0000  mc4=2
 cv3-5=>  8000.0000   2.0000   0.0003 
 ----========----     8000   2808   2732    798     88      6      2      2      2      0 - decoder errors -------==================
 ***************************************************************************  
 p e din sst-new=>  8000.0000  -=-cv4-sst=  2.0000  -=-  best p dec= 0.0003 
 -=- start sum=2  startsec12=0 nw=-6590  nnee=2 AN=  0.00  
   sum=2   A/n=0.000000  err_dec=2 
 ======================
 nfst=1 nph=3 nnmb=0 sst=2 - p_best=2.9326e-04 - secpar22=-5220 nlast=18                ntstep=3    1-st dp     currsearch=0
 ================================================   
 -------------=======quick=======----------
  time is       0 s    
 =======quick2=========
 -=-=-=-=- final print nan=350  -=- itert=6  -=--
 -=-=-=-=- before=10000000  -=- new result=2  -=- 
 -=-=-=-=- final p_dec=0.351000  -=- itert=6  -=- 
 - decoder with  6   iterations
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
      1      0      0      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      0

 everage    nan=350   
  arate=0.500000 times  c1=-3.010300 dB
 channel error in inf flow  p = 3.510000e-01   ANinf=-3.010300
  ANvdel_delta=1.760913 
 channel error in check flow  p = 3.415000e-01  ANver=1.760913   total inf 1- 0
 decoder result   p = 2.932551e-04     ----======---- last threshold errors = 2 модем =>=> 0
 channel  J  sequence form
      1      0      0      6      6      6      6      6      6      0
      2      0      0      6      6      6      6      6      6      0
      3      0      0      6      6      6      6      6      6      0
      4      0      0      6      6      6      6      6      6      0
 iteration number=>      1      2      3      4      5      6
  -====--  Decoder Line results     --===============-------        
     
        0      0      0    164     16      2      0      0      0      0 - Line - 1
        0      0      0    170     17      1      1      1      1      0 - Line - 2
        0      0      0    248     27      0      0      0      0      0 - Line - 3
        0      0      0    216     28      3      1      1      1      0 - Line - 4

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
 
  798   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
   88   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    6   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    2   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    2   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
    2   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0
 -=- nan=350 -- 
  iteration number=>      1      2      3      4      5      6
                          45     95    145    195    245    295 - decoder places
                        1946   2579   2589   2527   2453   2385 - rc values
      0      0      0   2744   2667   2595   2529   2455   2387      0 - errflow
 ***************************************************************************  
   8000   2808   2732    798     88      6      2      2      2      0 - decoder errors
 ***************************************************************************  
      0      0      0   1946    678     75      4      0      0      0 - threshold inversions
   2703      0      0   1946    678     75      4      0      0      0 - good decisions
      0      0      0      0      0      0      0      0      0      0 - пакет до
      0      0      0      0      0      0      0      0      0      0 - пакет после
      0      0      0      0      0      0      0      0      0      0 -  own packet work 
      0      0   7599   7406   3120   2575   2476   2403   2320      0 - syndrom weights
      0      0      0      0      0      0      0      0      0      0 - curr inf before  md2 work 
      0      0      0      0      0      0      0      0      0      0 - end result after  md2 work 
 delta errores==> 5406   -=-  decoder result    p = 2.932551e-04   nan=350
 - 555 -   0.00 2.933e-04 8000 2 2  wdist=-6590 
 -------------===================---------------
*****************wide thresholds statistic****************


statistic for wide threshold 1
ninf=1
thr position=30
nk=0  n=30
T=3

Syndrome elements for wide threshold number 1
Quantity of syndrome elements =6
nr=0  n=30
nr=0  n=7
nr=1  n=25
nr=2  n=28
nr=2  n=1
nr=3  n=19
good correction=0
error correction=0
input errors in inf simbols=0
output errors in inf simbols=0


statistic for wide threshold 2
ninf=2
thr position=37
nk=0  n=30
nk=1  n=37
T=5

Syndrome elements for wide threshold number 2
Quantity of syndrome elements =10
nr=0  n=7
nr=1  n=25
nr=2  n=28
nr=2  n=1
nr=3  n=19
nr=1  n=36
nr=1  n=18
nr=2  n=23
nr=3  n=33
nr=3  n=2
good correction=0
error correction=0
input errors in inf simbols=0
output errors in inf simbols=0


statistic for wide threshold 3
ninf=4
thr position=44
nk=0  n=44
nk=1  n=44
nk=2  n=44
nk=3  n=44
T=8

Syndrome elements for wide threshold number 3
Quantity of syndrome elements =24
nr=0  n=44
nr=0  n=21
nr=1  n=39
nr=2  n=42
nr=2  n=15
nr=3  n=33
nr=0  n=37
nr=1  n=43
nr=1  n=25
nr=2  n=30
nr=3  n=40
nr=3  n=9
nr=0  n=41
nr=0  n=13
nr=1  n=35
nr=1  n=4
nr=2  n=23
nr=3  n=27
nr=0  n=32
nr=1  n=17
nr=2  n=38
nr=2  n=0
nr=3  n=44
nr=3  n=19
good correction=0
error correction=0
input errors in inf simbols=0
output errors in inf simbols=0
****************************************************


  -   detailed  inn symbol distribution
            
 threshold total work- 0
 last threshold errors = 2 модем - = - 0
 decoder result   p = 2.932551e-04    Q=6
 -- error places ----------------------
   0 1803 6681 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 -- error distances----------------------
   0 1803 4878 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
 ------------------------------------------
 ------------------------------------------
 -------------==============----------
  time is       0 s    
   Current time: Wed Dec 16 02:57:54

 ================
 xx -  nan=300  
 --++++---  nan=300 
 -------------==============----------
  time is       0 s    
  Current time: Wed Dec 16 02:57:54

 ================
 ========main22========
